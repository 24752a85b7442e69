// Text at one of nine places with one of five effects, in the font that the canvas holds.
#pragma once

#include <windows.h>

#include <string_view>

#include "controls/draw/canvas.h"

namespace controls::draw {

struct EffectText {
  // 1 to 3: left column, top to bottom; 4 to 6: middle; 7 to 9: right. Anything else is (0, 0).
  int alignment = 5;
  POINT offset{};
  // 1 plain, 2 embossed, 3 engraved, 4 outline, 5 shadow. Anything else draws nothing.
  int effect = 1;
  COLORREF color = 0;
  COLORREF effect_color = 0;
  POINT shadow{1, 1};
};

// The top left corner of a text of size `text` in an area of size `area`.
POINT PlaceText(SIZE area, SIZE text, int alignment, POINT offset);

// An "&" is drawn as it is.
void DrawEffectText(Canvas& canvas, std::wstring_view text, const EffectText& style);

}  // namespace controls::draw
