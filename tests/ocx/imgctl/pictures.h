// Small pictures for the image control's tests.
#pragma once

#include <functional>

#include "imaging/alpha_dib.h"

namespace imgctl {

inline constexpr imaging::Pixel kRedPixel = 0xFFFF0000;
inline constexpr imaging::Pixel kBluePixel = 0xFF0000FF;
inline constexpr imaging::Pixel kWhitePixel = 0xFFFFFFFF;
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// A PNG file, or a bitmap file for a picture that is opaque.
inline imaging::Bytes PictureFile(int width, int height,
                                  const std::function<imaging::Pixel(int x, int y)>& pixel) {
  imaging::Pixels pixels(width, height);
  pixels.alpha = false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.alpha |= imaging::AlphaOf(pixels.View().Row(y)[x] = pixel(x, y)) != 255;
    }
  }
  const imaging::AlphaDib dib(pixels);
  return (pixels.alpha ? dib.SaveToStream_PNG() : dib.SaveToStream()).value();
}

inline imaging::Bytes RedFile(int width, int height) {
  return PictureFile(width, height, [](int, int) { return kRedPixel; });
}

// 20 x 20: a red frame from 4 to 16 with a hole from 8 to 12, but for its top left corner.
inline imaging::Bytes FrameFile() {
  return PictureFile(20, 20, [](int x, int y) {
    const auto within = [=](int from, int to) {
      return x >= from && x < to && y >= from && y < to;
    };
    return within(4, 16) && !within(8, 12) && !within(4, 6) ? kRedPixel : 0;
  });
}

}  // namespace imgctl
