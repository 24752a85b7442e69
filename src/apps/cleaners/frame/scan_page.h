// The page of a running scan: its counters, what it finds, where it is, and the main button.
#pragma once

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/finding_list.h"
#include "apps/cleaners/frame/scan.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/shape.h"

namespace cleaners {

// The folder being walked, or that the scan is held or has ended.
std::wstring ScanStatusText(const Scan& scan);

// A page's list: 40 twips from its top, down to `below` pixels above its bottom.
ui::Box ListArea(const ui::Panel& page, int below);

// A number with its caption under it.
class Counter {
 public:
  Counter(ui::Container& parent, ui::Box at, const ui::Caption& caption, COLORREF color);

  void Show(uint64_t count) { count_.SetText(std::to_wstring(count)); }
  void SetVisible(bool visible);

 private:
  ui::Label count_;
  ui::Label caption_;
};

class ScanPage : public ui::Panel {
 public:
  static constexpr int kButtonWidth = 112;

  // Its owner may put `more_buttons` to the right of the main one.
  ScanPage(ui::Container& parent, ui::Box at, Scan& scan, const FindingList::Look& look,
           const ui::Caption& found_caption, int more_buttons = 0);

  void Update();
  // The band of the counters, below the list.
  ui::Box StripArea() const;
  // Places in the bottom row, counted from the right.
  ui::Box ButtonAt(int place) const;
  // Start Scan, Pause, Resume or New Scan, by the state of the scan.
  OlderButton& main_button() { return main_button_; }

 private:
  Scan& scan_;
  ui::Shape strip_;
  Counter folders_;
  Counter found_;
  FindingList list_;
  OlderButton main_button_;
  ui::Label status_;
};

}  // namespace cleaners
