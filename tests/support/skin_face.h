// Whether the screen shows a skin button, or an older push button, with the frame and face that
// its look draws in a state.
#pragma once

#include <windows.h>

#include "controls/rvbutton/face.h"
#include "controls/rvbutton/older/painting.h"
#include "controls/skin_button/skin_faces.h"
#include "support/driver.h"

namespace support {

// Only a band along the edges is compared, which the caption leaves alone; some looks cut their
// corners away, so the band starts a pixel in, and leaves out `corner` pixels at each corner.
inline bool ShowsOnItsEdges(const Window& button, controls::draw::Canvas& expected,
                            int corner = 0) {
  const RECT box = button.Bounds();
  const int width = box.right - box.left, height = box.bottom - box.top;
  const HDC screen = GetDC(nullptr);
  const HDC copy = CreateCompatibleDC(screen);
  const HBITMAP pixels = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old = SelectObject(copy, pixels);
  BitBlt(copy, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  bool same = true;
  for (int y = 1; y < height - 1 && same; ++y) {
    for (int x = 1; x < width - 1 && same; ++x) {
      const bool edge = x < 6 || x >= width - 6 || y < 4 || y >= height - 4;
      const bool in_corner =
          (x < corner || x >= width - corner) && (y < corner || y >= height - corner);
      same = !edge || in_corner || GetPixel(copy, x, y) == expected.Pixel(x, y);
    }
  }
  SelectObject(copy, old);
  DeleteObject(pixels);
  DeleteDC(copy);
  return same;
}

// A button that a press gave the focus draws its mark.
inline bool ShowsSkinFace(const Window& button, const controls::skin::Look& look,
                          controls::skin::State state, bool hovering, bool focused) {
  const RECT box = button.Bounds();
  controls::draw::Canvas expected(box.right - box.left, box.bottom - box.top);
  controls::skin::DrawButton(expected, {.look = look,
                                        .colors = controls::skin::ComputeColors(look, hovering, {}),
                                        .state = state,
                                        .hovering = hovering,
                                        .focused = focused});
  return ShowsOnItsEdges(button, expected);
}

// An older push button of an active window, at rest, without the focus and not the default one.
inline bool ShowsOlderFaceAtRest(const Window& button, controls::older::Style style,
                                 COLORREF back) {
  const RECT box = button.Bounds();
  controls::draw::Canvas expected(box.right - box.left, box.bottom - box.top);
  controls::ButtonLook look;
  look.parent_active = true;
  look.back_color = back;
  const controls::faces::StyleRow& row = controls::older::RowOf(style);
  row.draw(controls::faces::Face(expected, look));
  return ShowsOnItsEdges(button, expected, row.corner);
}

}  // namespace support
