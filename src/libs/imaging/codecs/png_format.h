// What the PNG decoder and encoder have in common.
#pragma once

#include <cstdlib>
#include <string_view>

namespace imaging::png {

inline constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
inline constexpr int kPaletteSize = 256;

enum ColorType { kGray = 0, kRgb = 2, kIndexed = 3, kGrayAlpha = 4, kRgbAlpha = 6 };

enum Filter { kNone, kSub, kUp, kAverage, kPaeth };

// 0 for an unknown type.
constexpr int SamplesPerPixel(int color_type) {
  switch (color_type) {
    case kGray:
    case kIndexed:
      return 1;
    case kGrayAlpha:
      return 2;
    case kRgb:
      return 3;
    case kRgbAlpha:
      return 4;
    default:
      return 0;
  }
}

inline int PaethPredictor(int left, int above, int upper_left) {
  const int to_left = std::abs(above - upper_left);
  const int to_above = std::abs(left - upper_left);
  const int to_upper_left = std::abs(left + above - 2 * upper_left);
  // Two plain choices, which compile without branches: the outcome is unpredictable.
  const int nearer = to_above < to_left ? above : left;
  const int distance = to_above < to_left ? to_above : to_left;
  return to_upper_left < distance ? upper_left : nearer;
}

}  // namespace imaging::png
