#include "controls/ring/circle_progress_bar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "controls/draw/rounding.h"
#include "ui/paint.h"

namespace controls {
namespace {

constexpr int kLeastMax = 10;
constexpr int kDefaultThickness = 10;
constexpr int kMostThickness = 50;

}  // namespace

Ring::kq_circle_progressbar(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args),
                   {.takes_focus = false, .shows_backdrop = args.look.transparent}),
      look_(args.look),
      color_(args.color),
      max_(std::max(args.max, kLeastMax)),
      value_(std::max(args.value, 0)) {
  SetSize(bounds().width, bounds().width);
  ShowValue();
}

void Ring::SetValue(int value) {
  if (value < 0 || value > max_) value = 0;
  if (std::exchange(value_, value) != value) ShowValue();
}

void Ring::SetMax(int max) {
  max_ = std::max(max, kLeastMax);
  value_ = std::min(value_, max_);
  ShowValue();
}

void Ring::SetLook(const ring::Look& look) {
  look_ = look;
  if (look.thickness <= 0 || look.thickness > kMostThickness) look_.thickness = kDefaultThickness;
  SetShowsBackdrop(look.transparent);
  ShowValue();
}

void Ring::SetForeColor(COLORREF color) {
  color_ = color;
  Invalidate();
}

void Ring::Update_Progressbar() {
  Invalidate();
  Refresh();
}

void Ring::ShowValue() {
  const int sweep = draw::Nearest(value_ * 360.0 / max_);
  if (std::exchange(sweep_, sweep) != sweep) Invalidate();
  SetText(std::to_wstring(value_) + (look_.percent_symbol ? L"%" : L""));
}

void Ring::OnTextChanged() {
  if (look_.caption_visible) Invalidate();
}

void Ring::OnBoundsChanged(const ui::Box& old) {
  DrawnControl::OnBoundsChanged(old);
  SetSize(bounds().width, bounds().width);
}

void Ring::OnPaint(HDC dc, SIZE size) {
  draw::Canvas canvas(dc, size.cx, size.cy);
  if (!look_.transparent) canvas.Fill(ui::PlainColor(look_.back_color));
  ring::DrawRing(canvas, look_, static_cast<double>(bounds().width) / ui::kTwipsPerPixel, sweep_);
  if (!look_.caption_visible) return;
  ui::PaintText(canvas.dc(), canvas.bounds(), text(), font(), color_,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace controls
