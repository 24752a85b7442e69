// Lines and single pixels placed relative to a canvas's size, for looks that are tables.
#pragma once

#include <initializer_list>

#include "controls/draw/canvas.h"
#include "controls/draw/coord.h"

namespace controls::draw {

struct Stroke {
  // A line without its end point.
  constexpr Stroke(Coord x1, Coord y1, Coord x2, Coord y2, COLORREF color)
      : x1(x1), y1(y1), x2(x2), y2(y2), color(color) {}
  // One pixel.
  constexpr Stroke(Coord x, Coord y, COLORREF color) : Stroke(x, y, x - 1, y, color) {}

  Coord x1, y1, x2, y2;
  COLORREF color;
};

inline void DrawStrokes(Canvas& canvas, std::initializer_list<Stroke> strokes) {
  const SIZE size{canvas.width(), canvas.height()};
  for (const Stroke& s : strokes) {
    canvas.Line(s.x1.In(size), s.y1.In(size), s.x2.In(size), s.y2.In(size), s.color);
  }
}

}  // namespace controls::draw
