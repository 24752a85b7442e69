// What the screen shows in a window's teal top band.
#pragma once

#include <windows.h>

#include "support/driver.h"

namespace support {

// Where a tool's tile would stand, left of the band's texts, its white rim shows; without a tile
// the band's own teal does. Bring the window to the front first.
inline bool BandShowsATile(const Window& window) {
  POINT at{15, 36};
  ClientToScreen(window.hwnd(), &at);
  const HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return GetRValue(pixel) > 0xC0 && GetGValue(pixel) > 0xC0 && GetBValue(pixel) > 0xC0;
}

}  // namespace support
