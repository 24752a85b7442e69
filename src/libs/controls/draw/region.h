// Regions, and the outline of a control's window.
#pragma once

#include <windows.h>

#include "win/handle.h"

namespace controls::draw {

// `corner` is the size of the corner ellipse; 0 gives a plain rectangle.
win::UniqueRegion RoundedRegion(const RECT& rect, int corner);

// Takes a rectangle out of a region.
void CutOut(HRGN region, const RECT& rect);

// Gives the window this outline (none: its whole rectangle), unless it has it already. Setting a
// region asks for a repaint, so an unconditional call while painting would never come to rest.
void SetWindowShape(HWND window, win::UniqueRegion shape);

}  // namespace controls::draw
