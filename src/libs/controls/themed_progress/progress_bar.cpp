#include "controls/themed_progress/progress_bar.h"

#include <algorithm>
#include <tuple>

#include "controls/draw/effect_text.h"
#include "controls/draw/region.h"
#include "controls/draw/rounding.h"
#include "win/regional.h"

namespace controls {
namespace {

constexpr int kValueText = 1;
constexpr int kPercentText = 2;
constexpr int kFreeText = 3;

}  // namespace

ProgressBar::ProgressBar(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args), {.takes_focus = false}) {
  SetLook(args.look);
  SetMax(args.max);
  SetMin(args.min);
  SetValue(args.value);
}

void ProgressBar::SetValue(int64_t value) { SetProgress(value, max_); }

void ProgressBar::SetMax(int64_t max) { SetProgress(value_, std::max(max, min_ + 1)); }

void ProgressBar::SetMin(int64_t min) {
  min_ = std::clamp<int64_t>(min, 0, max_ - 1);
  SetValue(value_);
}

// Scans write a value for every file, so this must cost next to nothing when no pixel changes.
void ProgressBar::SetProgress(int64_t value, int64_t max) {
  const auto shown = [this] {
    return std::tuple(FillLength(), look_.text_style == kValueText ? value_ : 0,
                      look_.text_style == kPercentText ? Percent() : 0);
  };
  const auto before = shown();
  max_ = max;
  value_ = std::clamp(value, min_, max_);
  if (shown() != before) Invalidate();
}

void ProgressBar::SetLook(const Look& look) {
  look_ = look;
  palette_ = themed_progress::ThemePalette(look.theme, ui::PlainColor(look.custom_color1),
                                           ui::PlainColor(look.custom_color2))
                 .value_or(palette_);
  ApplyRegion();
  Invalidate();
}

double ProgressBar::Percent() const {
  return 100.0 * static_cast<double>(value_) / static_cast<double>(max_);
}

int ProgressBar::FillLength() const {
  const int whole = ui::ToPixels(look_.orientations == 2 ? bounds().height : bounds().width);
  return draw::Nearest(whole * Percent() / 100);
}

std::wstring ProgressBar::shown_text() const {
  if (look_.text_style == kValueText) return std::to_wstring(value_);
  if (look_.text_style == kPercentText) return win::NumberText(Percent()) + L"%";
  return look_.text_style == kFreeText ? text() : L"";
}

void ProgressBar::ApplyRegion() {
  const SIZE size = client_size();
  draw::SetWindowShape(
      hwnd(), draw::RoundedRegion({0, 0, size.cx, size.cy}, std::max(look_.rounded_value, 1)));
}

void ProgressBar::OnBoundsChanged(const ui::Box& old) {
  DrawnControl::OnBoundsChanged(old);
  ApplyRegion();
}

void ProgressBar::OnPaint(HDC dc, SIZE size) {
  const auto tone = [this](auto colors) {
    return enabled() ? colors : themed_progress::Grey(colors);
  };
  const win::Selected selected(dc, font().handle());
  draw::Canvas canvas(dc, size.cx, size.cy);
  canvas.Fill(GetSysColor(COLOR_BTNFACE));
  themed_progress::DrawBar(canvas, tone(palette_), look_.orientations, FillLength(),
                           look_.rounded_value);
  draw::DrawEffectText(canvas, shown_text(),
                       {.alignment = look_.text_alignment,
                        .effect = look_.text_effect,
                        .color = tone(ui::PlainColor(look_.text_fore_color)),
                        .effect_color = tone(ui::PlainColor(look_.text_effect_color))});
}

}  // namespace controls
