// The nine looks of FacetButton, as lists of shapes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "controls/draw/coord.h"

namespace controls::facet {

// An enabled button draws kNormal first and then its own state over it.
enum class State { kDisabled, kNormal, kHover, kFocused, kPressed };

// What the four coordinates and the colours of a shape mean.
enum class Kind {
  kDown,     // left, top, right, bottom; gradient from the top colour to the bottom colour
  kAcross,   // left, top, right, bottom; gradient from the left colour to the right colour
  kBlock,    // x, y, width, height; top left, top right, bottom left and bottom right colours
  kOutline,  // left, top, right, bottom of a rounded frame
  kLine,     // x1, y1, x2, y2
  kPixel,    // x, y
};

// Up to four colours written 0xRRGGBB. `{}` leaves the shape out of that state.
struct Ink {
  constexpr Ink() = default;
  constexpr Ink(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0)
      : drawn(true), colors{a, b, c, d} {}

  bool drawn = false;
  std::array<uint32_t, 4> colors{};
};

struct Shape {
  Kind kind;
  std::array<draw::Coord, 4> at;
  Ink inks[5];  // by State
};

// The shapes in drawing order; none for a number outside 1 to 9.
std::span<const Shape> ThemeShapes(int theme);

}  // namespace controls::facet
