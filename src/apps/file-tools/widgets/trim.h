// Small pieces of the three tools' windows.
#pragma once

#include "controls/keyboard_stop.h"
#include "ui/color.h"
#include "ui/container.h"
#include "ui/label.h"

namespace file_tools {

// How often a window's status labels follow the scan.
inline constexpr int kStatusIntervalMs = 200;

// A line that tells what is going on, which the user can dismiss with its "X".
class NoticeStrip : public ui::Panel {
 public:
  NoticeStrip(ui::Container& parent, const ui::Box& at, const ui::Caption& notice,
              unsigned anchor = ui::kTopLeft, COLORREF back = ui::kAccentPale,
              COLORREF ink = ui::kAccentDark);

  void SetNotice(const ui::Caption& notice) { notice_.SetText(notice); }
  void Dismiss();

  ui::Event<> Dismissed;

 private:
  ui::Label notice_;
  ui::Label close_;
  controls::KeyboardStop close_stop_;
};

// Moves the bottom edge of an element, in twips.
inline void SetBottom(ui::Element& element, int bottom) {
  element.SetSize(element.bounds().width, bottom - element.bounds().top);
}

}  // namespace file_tools
