// What the file tools' buttons show on the screen.
#pragma once

#include <windows.h>

#include "support/driver.h"

namespace file_tools_test {

struct Face {
  COLORREF low;         // A pixel low on the face, below the caption and inside the edges.
  int dark_pixels = 0;  // Nearly black ones: a black caption.
};

inline Face FaceOf(const support::Window& button) {
  const RECT box = button.Bounds();
  const HDC screen = GetDC(nullptr);
  Face face{GetPixel(screen, box.left + 10, box.bottom - 6)};
  for (int y = box.top + 4; y < box.bottom - 4; ++y) {
    for (int x = box.left + 4; x < box.right - 4; ++x) {
      const COLORREF pixel = GetPixel(screen, x, y);
      if (GetRValue(pixel) < 0x30 && GetGValue(pixel) < 0x30 && GetBValue(pixel) < 0x30) {
        ++face.dark_pixels;
      }
    }
  }
  ReleaseDC(nullptr, screen);
  return face;
}

// At rest the face is `back` with a light caption; under the pointer amber with a black one; held
// down a paler amber.
inline void ExpectFlatButtonFaces(const support::Window& button, COLORREF back,
                                  const support::Window& elsewhere) {
  elsewhere.Hover();
  support::WaitUntil([&] { return FaceOf(button).low == back; }, "the face at rest");
  EXPECT_EQ(FaceOf(button).dark_pixels, 0) << "a white caption";

  button.Hover();
  support::WaitUntil([&] { return FaceOf(button).low != back; }, "the face under the pointer");
  const Face hot = FaceOf(button);
  EXPECT_EQ(GetRValue(hot.low), 0xFF);
  EXPECT_LT(GetBValue(hot.low), 0xB0) << "amber";
  EXPECT_GT(hot.dark_pixels, 20) << "a black caption";

  const RECT box = button.Bounds();
  const LPARAM middle = MAKELPARAM((box.right - box.left) / 2, (box.bottom - box.top) / 2);
  PostMessageW(button.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  support::WaitUntil([&] { return FaceOf(button).low != hot.low; }, "the pressed face");
  const Face pressed = FaceOf(button);
  EXPECT_EQ(GetRValue(pressed.low), 0xFF);
  EXPECT_GT(GetBValue(pressed.low), GetBValue(hot.low) + 0x10) << "a paler amber";
  // Let go beyond the button, which clicks nothing.
  PostMessageW(button.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(-20, -20));
}

}  // namespace file_tools_test
