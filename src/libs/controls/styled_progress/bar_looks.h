// Paints the ten looks of StyledProgressBar.
#pragma once

#include <windows.h>

#include <string>

#include "controls/draw/canvas.h"

namespace controls {

// Any other number paints as kSmooth.
enum class BarLook {
  kSegmented,
  kSmooth,
  kSearching,
  kFlat,
  kEtched,
  kShaded,
  kDark,
  kHatched,
  kPicture,
  kGlossy,
};

namespace styled_progress {

struct Bar {
  BarLook look = BarLook::kSegmented;
  int percent = 0;  // at most 100; may be negative
  COLORREF color = 0;
  bool vertical = false;
  int hatch = HS_CROSS;
  bool hatch_background = true;  // false leaves white between the hatch lines
  HBITMAP tile = nullptr;
};

// How far the bar has come, in pixels. Two percentages of equal reach paint the same bar.
int Reach(const Bar& bar, SIZE size);

std::wstring PercentText(int percent);

void DrawBar(draw::Canvas& canvas, const Bar& bar);

// The percentage, in the font that the canvas holds.
void DrawCaption(draw::Canvas& canvas, const Bar& bar);

}  // namespace styled_progress
}  // namespace controls
