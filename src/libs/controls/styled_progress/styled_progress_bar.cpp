#include "controls/styled_progress/styled_progress_bar.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "controls/draw/rounding.h"

namespace controls {

StyledProgressBar::StyledProgressBar(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args), {.takes_focus = false}),
      bar_{.look = args.scrolling,
           .color = ui::PlainColor(args.color),
           .vertical = args.vertical,
           .hatch = args.brush_style},
      show_text_(args.show_text),
      max_(args.max) {
  if (!args.image.empty()) SetImage(args.image);
  SetText(styled_progress::PercentText(0));
  SetValue(args.value);
}

int64_t StyledProgressBar::value() const {
  return std::llrint((bar_.percent - min_) / 100.0 * static_cast<double>(max_));
}

void StyledProgressBar::SetValue(int64_t value) {
  if (max_ == 0) return Invalidate();
  const double share = static_cast<double>(value) * 100 / static_cast<double>(max_) + min_;
  const int percent = draw::Nearest(std::clamp(share, INT_MIN / 2.0, 100.0));
  if (percent == bar_.percent) return;
  const SIZE size = client_size();
  const int reach = styled_progress::Reach(bar_, size);
  bar_.percent = percent;
  SetText(styled_progress::PercentText(percent));
  if (show_text_ || styled_progress::Reach(bar_, size) != reach) Invalidate();
}

void StyledProgressBar::SetImage(ui::Asset image) {
  image_ = imaging::AlphaDib::FromPng(image);
  bar_.tile = image_.Handle();
  Invalidate();
}

void StyledProgressBar::DrawProgressBar() {
  Invalidate();
  Refresh();
}

void StyledProgressBar::OnPaint(HDC dc, SIZE size) {
  const win::Selected selected(dc, font().handle());
  draw::Canvas canvas(dc, size.cx, size.cy);
  bar_.hatch_background = !show_text_;
  styled_progress::DrawBar(canvas, bar_);
  if (show_text_) styled_progress::DrawCaption(canvas, bar_);
}

}  // namespace controls
