/*
 * Builds a strip of one line of text with a square "X" at its right end, which mouse and keyboard
 * can both use to dismiss it.
 */
#include "apps/file-tools/widgets/trim.h"

#include "ui/look.h"

namespace file_tools {
namespace {

constexpr int kIndent = 150;

}  // namespace

// The "X" is as wide as the strip is high. In a strip of 6000 by 300, the notice starts at 150 and
// is 5550 wide, ending at 5700, where the "X" begins.
NoticeStrip::NoticeStrip(ui::Container& parent, const ui::Box& at, const ui::Caption& notice,
                         unsigned anchor, COLORREF back, COLORREF ink)
    : Panel(parent, {.at = at, .back = back, .anchor = anchor}),
      notice_(*this, {.at = {kIndent, 0, at.width - kIndent - at.height, at.height},
                      .text = notice,
                      .color = ink,
                      .middle = true,
                      .overflow = ui::Overflow::kEllipsis,
                      .anchor = ui::kAlongTop}),
      close_(*this, {.at = {at.width - at.height, 0, at.height, at.height},
                     .text = L"X",
                     .font = ui::kBoldFont,
                     .color = ink,
                     .align = ui::Align::kCenter,
                     .middle = true,
                     .cursor = IDC_HAND,
                     .anchor = ui::kTopRight}),
      close_stop_(*this, {.at = controls::KeyboardStop::Around(close_.TextBox()),
                          .text = L"Dismiss",
                          .anchor = ui::kTopRight}) {
  close_.Click = close_stop_.Click = [this] { Dismiss(); };
}

void NoticeStrip::Dismiss() {
  // Hides the strip first, so handlers of Dismissed already find it gone.
  SetVisible(false);
  Dismissed();
}

}  // namespace file_tools
