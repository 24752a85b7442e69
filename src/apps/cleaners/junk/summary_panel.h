// The framed panel at the left of the junk cleaner, with the totals of the scan at its foot.
#pragma once

#include "apps/cleaners/frame/scan.h"
#include "ui/container.h"
#include "ui/label.h"

namespace cleaners {

class SummaryPanel : public ui::Panel {
 public:
  static constexpr int kWidth = 192;
  static constexpr int kInset = 12;

  // As high as `page`, and to its left. Its owner fills what lies between heading and totals.
  SummaryPanel(ui::Container& parent, ui::Box page, const ui::Caption& heading);

  // A place across the panel, within its inset.
  static ui::Box Line(int top, int height);

  void Show(const Scan& scan);
  void ClearCounts();

 private:
  int FromBottom(int pixels) const { return client_size().cy - pixels; }

  ui::Label heading_;
  ui::Label folders_;
  ui::Label files_;
  ui::Label space_heading_;
  ui::Label space_;
};

}  // namespace cleaners
