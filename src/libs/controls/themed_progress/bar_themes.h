// The colours of the themed ProgressBar, and the bands and border painted with them.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "controls/draw/canvas.h"

namespace controls::themed_progress {

// Two gradients side by side: the first band's start and end, then the second band's.
using Bands = std::array<COLORREF, 4>;

struct Palette {
  Bands background{};
  Bands fill{};
  COLORREF border = 0;
};

// Themes 1 to 9 are fixed and theme 10 is made from the two colours; there are no others.
std::optional<Palette> ThemePalette(int theme, COLORREF custom_fill, COLORREF custom_background);

COLORREF Grey(COLORREF color);
Palette Grey(Palette palette);

// Orientation 1 fills `length` pixels from the left and 2 from the top; others draw no bands.
void DrawBar(draw::Canvas& canvas, const Palette& palette, int orientation, int length, int corner);

}  // namespace controls::themed_progress
