// Colour arithmetic for the drawn controls. Only TranslateColor understands system colour
// references; everything else takes and gives plain RGB.
#pragma once

#include <windows.h>

#include <algorithm>

#include "ui/color.h"

namespace controls::draw {

using ui::kWhite;
using ui::Rgb;
using ui::SystemColor;
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

// Resolves a system colour reference. Gives `fallback` for a value that is no colour.
COLORREF TranslateColor(COLORREF color, COLORREF fallback = CLR_INVALID);

constexpr int Red(COLORREF color) { return color & 0xFF; }
constexpr int Green(COLORREF color) { return color >> 8 & 0xFF; }
constexpr int Blue(COLORREF color) { return color >> 16 & 0xFF; }

// A colour from channels that may lie outside 0 to 255.
constexpr COLORREF ClampedRgb(int red, int green, int blue) {
  return RGB(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

// Applies `int f(int)` to each channel and clamps the results.
template <class F>
constexpr COLORREF MapChannels(COLORREF color, F f) {
  return ClampedRgb(f(Red(color)), f(Green(color)), f(Blue(color)));
}

// Applies `int f(int, int)` to each pair of channels and clamps the results.
template <class F>
constexpr COLORREF MapChannels(COLORREF a, COLORREF b, F f) {
  return ClampedRgb(f(Red(a), Red(b)), f(Green(a), Green(b)), f(Blue(a), Blue(b)));
}

// Moves each channel by 255 * factor.
COLORREF ShiftColor(COLORREF color, float factor);

// Moves each channel towards white: amount 0 keeps the colour, 255 gives white.
COLORREF LightenColor(COLORREF color, int amount);

// The mean of two colours, halves to even.
COLORREF MixColors(COLORREF a, COLORREF b);

// Weight 255 gives `fore`, 0 gives `back`; in between, the nearest whole numbers.
COLORREF BlendColors(COLORREF fore, COLORREF back, int weight);

// The grey that looks as bright as the colour.
COLORREF GreyColor(COLORREF color);

// A picture's pixel over a face. As BlendColors, but (back * (255 - alpha) + fore * alpha) / 256
// between the two ends.
constexpr COLORREF OverlayColor(COLORREF fore, COLORREF back, int alpha) {
  if (alpha <= 0) return back;
  if (alpha >= 255) return fore;
  return MapChannels(fore, back,
                     [alpha](int f, int b) { return (b * (255 - alpha) + f * alpha) / 256; });
}

// Step `step` of `steps` on the way between two colours: from + (to - from) * step / steps.
// The first truncates the quotient, the second takes the nearest. No steps gives `from`.
COLORREF StepColor(COLORREF from, COLORREF to, int step, int steps);
COLORREF NearestStepColor(COLORREF from, COLORREF to, int step, int steps);

}  // namespace controls::draw
