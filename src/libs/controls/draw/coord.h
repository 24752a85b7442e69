// Coordinates given relative to a control's size, such as `kH / 2 - 1`, so that a look can be a
// constant table.
#pragma once

#include <windows.h>

#include "controls/draw/rounding.h"

namespace controls::draw {

class Coord {
 public:
  constexpr Coord(int pixels = 0) : pixels_(pixels) {}  // NOLINT(google-explicit-constructor)
  constexpr Coord(double widths, double heights, double pixels)
      : widths_(widths), heights_(heights), pixels_(pixels) {}

  // The whole expression is rounded once, a half to the even neighbour.
  int In(SIZE size) const { return Nearest(widths_ * size.cx + heights_ * size.cy + pixels_); }

  friend constexpr Coord operator-(Coord a, Coord b) {
    return {a.widths_ - b.widths_, a.heights_ - b.heights_, a.pixels_ - b.pixels_};
  }
  friend constexpr Coord operator/(Coord a, int divisor) {
    return {a.widths_ / divisor, a.heights_ / divisor, a.pixels_ / divisor};
  }

 private:
  double widths_ = 0;
  double heights_ = 0;
  double pixels_ = 0;
};

inline constexpr Coord kW{1, 0, 0};
inline constexpr Coord kH{0, 1, 0};

}  // namespace controls::draw
