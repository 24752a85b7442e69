#include "ui/shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/paint.h"
#include "win/handle.h"

namespace ui {
namespace {

// A premultiplied pixel of a disc's picture, `inside` pixels within the rim.
std::uint32_t DiscPixel(double inside, COLORREF fill, COLORREF border) {
  const double covered = std::clamp(inside + 0.5, 0.0, 1.0);
  const double on_border =
      border == kTransparent ? 0 : covered - std::clamp(inside - 0.5, 0.0, 1.0);
  const double on_fill = fill == kTransparent ? 0 : covered - on_border;
  const auto channel = [&](int shift) {
    return static_cast<std::uint32_t>(on_fill * (fill >> shift & 0xFF) +
                                      on_border * (border >> shift & 0xFF));
  };
  const auto alpha = static_cast<std::uint32_t>(std::lround((on_fill + on_border) * 255));
  return alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
}

// GDI's own curves are jagged, so the corners are the quarters of a disc that we blend ourselves.
void PaintCorners(HDC dc, const RECT& area, int radius, COLORREF fill, COLORREF border) {
  const int side = 2 * radius;
  const BITMAPINFO info{.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32}};
  void* bits = nullptr;
  const win::UniqueBitmap disc(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!disc) return;
  auto* pixel = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      *pixel++ = DiscPixel(radius - std::hypot(x + 0.5 - radius, y + 0.5 - radius), fill, border);
    }
  }

  const win::UniqueDC source(CreateCompatibleDC(nullptr));
  const win::Selected selected(source.get(), disc.get());
  for (const bool right : {false, true}) {
    for (const bool bottom : {false, true}) {
      AlphaBlend(dc, right ? area.right - radius : area.left,
                 bottom ? area.bottom - radius : area.top, radius, radius, source.get(),
                 right ? radius : 0, bottom ? radius : 0, radius, radius,
                 {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    }
  }
}

}  // namespace

void PaintRounded(HDC dc, const RECT& area, int radius, COLORREF fill, COLORREF border) {
  const auto [left, top, right, bottom] = area;
  const LONG r = std::min<LONG>({radius, (right - left) / 2, (bottom - top) / 2});
  FillArea(dc, {left + r, top, right - r, bottom}, fill);
  if (r > 0) {
    FillArea(dc, {left, top + r, right, bottom - r}, fill);
    PaintCorners(dc, area, r, PlainColor(fill), PlainColor(border));
  }
  FillArea(dc, {left + r, top, right - r, top + 1}, border);
  FillArea(dc, {left + r, bottom - 1, right - r, bottom}, border);
  FillArea(dc, {left, top + r, left + 1, bottom - r}, border);
  FillArea(dc, {right - 1, top + r, right, bottom - r}, border);
}

Shape::Shape(Container& parent, const Args& args)
    : Item(parent, Basics::Of(args), args.name),
      fill_(args.fill),
      border_(args.border),
      radius_(args.radius) {}

void Shape::SetColors(COLORREF fill, COLORREF border) {
  if (fill == fill_ && border == border_) return;
  fill_ = fill;
  border_ = border;
  Invalidate();
}

void Shape::OnPaint(HDC dc, const RECT& area) { PaintRounded(dc, area, radius_, fill_, border_); }

}  // namespace ui
