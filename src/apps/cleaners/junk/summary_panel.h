// The framed panel at the left of the junk cleaner, with the totals of the scan at its foot.
#pragma once

#include "apps/cleaners/frame/scan.h"
#include "ui/container.h"
#include "ui/label.h"

namespace cleaners {

// Where the junk cleaner's pages stand, to the right of the panel, as far from the right edge as
// the panel is from the left.
inline constexpr ui::Box kJunkPageArea = {3240, 1080, 9795, 7935};

class SummaryPanel : public ui::Panel {
 public:
  static constexpr ui::Box kPlace = {120, 1560, 3000, 5535};
  static constexpr int kWidth = 200;
  static constexpr int kInset = 12;

  // Its owner fills what lies between heading and totals.
  SummaryPanel(ui::Container& parent, const ui::Caption& heading);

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
