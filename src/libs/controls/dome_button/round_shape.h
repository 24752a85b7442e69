// The rounded rectangle that outlines the rounded styles of DomeButton.
#pragma once

#include <windows.h>

#include <vector>

#include "win/handle.h"

namespace controls::dome {

// Row `top` and column `left` themselves lie outside the shape.
struct RoundShape {
  int left, top, width, height, radius;
};

bool InsideRound(int x, int y, const RoundShape& shape);

// Scans the left half row by row and mirrors it.
win::UniqueRegion RoundRegion(const RoundShape& shape);

// A region's rectangles by row, so that testing a pixel needs no call into the system.
class RegionRows {
 public:
  explicit RegionRows(HRGN region);
  bool Contains(int x, int y) const;

 private:
  struct Span {
    LONG left, right;
  };
  std::vector<std::vector<Span>> rows_;  // from row 0 down
};

}  // namespace controls::dome
