#include "controls/dome_button/round_shape.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "controls/draw/rounding.h"

namespace controls::dome {
namespace {

bool InsideCorner(int dx, int dy, int radius) {
  const int square = radius * radius - dx * dx;
  return square >= 0 && std::abs(dy - radius) < draw::Nearest(std::sqrt(square));
}

void XorRect(HRGN region, int x1, int y1, int x2, int y2) {
  const win::UniqueRegion rect(CreateRectRgn(x1, y1, x2, y2));
  CombineRgn(region, region, rect.get(), RGN_XOR);
}

}  // namespace

bool InsideRound(int x, int y, const RoundShape& shape) {
  const auto [left, top, w, h, r] = shape;
  x -= left;
  y -= top;
  if (x < r || x + r > w) {
    if (y <= r) return InsideCorner(x < r ? x - r : x - w + r, y, r);
    if (y + r >= h) return InsideCorner(x < r ? x - r : x - w + r, y - h + 2 * r, r);
  }
  return 0 < x && x < w && 0 < y && y < h;
}

win::UniqueRegion RoundRegion(const RoundShape& shape) {
  const int right = shape.left + shape.width;
  const int bottom = shape.top + shape.height;
  win::UniqueRegion region(CreateRectRgn(0, 0, right, bottom));
  POINT last_outside{};
  for (int y = 0; y <= bottom; ++y) {
    for (int x = 0; x <= right / 2; ++x) {
      if (InsideRound(x, y, shape)) continue;
      if (y != last_outside.y) {
        // A new row begins: cut both ends off the one before.
        const int end = last_outside.x;
        XorRect(region.get(), right - end, last_outside.y, shape.width - x, y);
        XorRect(region.get(), x, y, 2 * end == right ? end : end + 1, last_outside.y);
      }
      last_outside = {x, y};
    }
  }
  return region;
}

RegionRows::RegionRows(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<RECT> storage(size / sizeof(RECT) + 1);
  auto* data = reinterpret_cast<RGNDATA*>(storage.data());
  if (size == 0 || !GetRegionData(region, size, data)) return;
  rows_.resize(std::max(data->rdh.rcBound.bottom, 0L));
  for (const RECT& rect : std::span(reinterpret_cast<RECT*>(data->Buffer), data->rdh.nCount)) {
    for (LONG y = std::max(rect.top, 0L); y < rect.bottom; ++y) {
      rows_[y].push_back({rect.left, rect.right});
    }
  }
}

bool RegionRows::Contains(int x, int y) const {
  return y >= 0 && y < std::ssize(rows_) &&
         std::ranges::any_of(rows_[y], [x](Span span) { return span.left <= x && x < span.right; });
}

}  // namespace controls::dome
