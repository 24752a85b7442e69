#include "controls/draw/canvas.h"

#include <algorithm>
#include <vector>

#include "controls/draw/color.h"
#include "ui/paint.h"

namespace controls::draw {
namespace {

// Turns a COLORREF into a DIB pixel, and back.
constexpr uint32_t SwapRedAndBlue(uint32_t value) { return Rgb(value); }

std::vector<uint32_t> RampPixels(COLORREF from, COLORREF to, int count) {
  if (count == 1) {
    return {SwapRedAndBlue(MapChannels(from, to, [](int a, int b) { return a / 2 + b / 2; }))};
  }
  std::vector<uint32_t> ramp(count);
  for (int i = 0; i < count; ++i) ramp[i] = SwapRedAndBlue(StepColor(from, to, i, count - 1));
  return ramp;
}

// GetObject reports a positive height for both row orders, so ask a pixel which way up it is.
bool IsTopDown(HDC dc, uint32_t* first_pixel) {
  GdiFlush();
  const COLORREF before = GetPixel(dc, 0, 0);
  *first_pixel ^= 0xFFFFFF;
  const bool top_down = GetPixel(dc, 0, 0) != before;
  *first_pixel ^= 0xFFFFFF;
  return top_down;
}

}  // namespace

Canvas::Canvas(HDC target, int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  if (target && AdoptBits(target)) return;
  MakeOwnBits();
  if (!target) return;
  copy_back_to_ = target;
  BitBlt(dc_, 0, 0, width_, height_, target, 0, 0, SRCCOPY);
  SelectObject(dc_, GetCurrentObject(target, OBJ_FONT));
  SetBkMode(dc_, GetBkMode(target));
  SetTextColor(dc_, GetTextColor(target));
}

Canvas::~Canvas() {
  if (copy_back_to_) CopyTo(copy_back_to_, 0, 0);
}

bool Canvas::AdoptBits(HDC target) {
  DIBSECTION section{};
  if (GetObjectW(GetCurrentObject(target, OBJ_BITMAP), sizeof section, &section) !=
      sizeof section) {
    return false;
  }
  const BITMAP& bitmap = section.dsBm;
  if (bitmap.bmBitsPixel != 32 || bitmap.bmWidth < width_ || bitmap.bmHeight < height_) {
    return false;
  }
  // Memory writes would ignore a moved origin or a clipping region.
  POINT origin{};
  RECT visible{};
  if (!LPtoDP(target, &origin, 1) || origin.x != 0 || origin.y != 0 ||
      GetClipBox(target, &visible) != SIMPLEREGION || visible.left > 0 || visible.top > 0 ||
      visible.right < width_ || visible.bottom < height_) {
    return false;
  }
  dc_ = target;
  top_row_ = static_cast<uint32_t*>(bitmap.bmBits);
  stride_ = bitmap.bmWidth;
  if (!IsTopDown(target, top_row_)) {
    top_row_ += (bitmap.bmHeight - 1) * stride_;
    stride_ = -stride_;
  }
  return true;
}

void Canvas::MakeOwnBits() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  own_bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  own_dc_.reset(CreateCompatibleDC(nullptr));
  dc_ = own_dc_.get();
  if (!own_bitmap_ || !own_dc_) {
    width_ = height_ = 0;
    return;
  }
  SelectObject(dc_, own_bitmap_.get());
  top_row_ = static_cast<uint32_t*>(bits);
  stride_ = width_;
}

void Canvas::Sync() {
  if (gdi_pending_) GdiFlush();
  gdi_pending_ = false;
}

RECT Canvas::Clip(const RECT& rect) const {
  const RECT clipped{std::max(rect.left, 0L), std::max(rect.top, 0L),
                     std::min<LONG>(rect.right, width_), std::min<LONG>(rect.bottom, height_)};
  return clipped.left < clipped.right && clipped.top < clipped.bottom ? clipped : RECT{};
}

COLORREF Canvas::Pixel(int x, int y) {
  Sync();
  return Contains(x, y) ? SwapRedAndBlue(Row(y)[x]) : CLR_INVALID;
}

void Canvas::Dot(int x, int y, COLORREF color) {
  Sync();
  if (Contains(x, y)) Row(y)[x] = SwapRedAndBlue(color);
}

void Canvas::Overlay(int x, int y, COLORREF color, int alpha) {
  if (alpha > 0) Dot(x, y, OverlayColor(color, Pixel(x, y), alpha));
}

void Canvas::Fill(const RECT& rect, COLORREF color) {
  Sync();
  const RECT area = Clip(rect);
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill(Row(y) + area.left, Row(y) + area.right, SwapRedAndBlue(color));
  }
}

void Canvas::Frame(const RECT& rect, COLORREF color) {
  const auto [left, top, right, bottom] = rect;
  if (right <= left || bottom <= top) return;
  Fill({left, top, right, top + 1}, color);
  Fill({left, bottom - 1, right, bottom}, color);
  Fill({left, top, left + 1, bottom}, color);
  Fill({right - 1, top, right, bottom}, color);
}

void Canvas::Line(int x1, int y1, int x2, int y2, COLORREF color) {
  if (y1 == y2) {
    Fill(x1 <= x2 ? RECT{x1, y1, x2, y1 + 1} : RECT{x2 + 1, y1, x1 + 1, y1 + 1}, color);
  } else if (x1 == x2) {
    Fill(y1 <= y2 ? RECT{x1, y1, x1 + 1, y2} : RECT{x1, y2 + 1, x1 + 1, y1 + 1}, color);
  } else {
    const win::Selected pen(dc(), GetStockObject(DC_PEN));
    SetDCPenColor(dc_, color & 0xFFFFFF);
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
  }
}

void Canvas::Corners(COLORREF color, int inset) {
  for (const int x : {inset, width_ - 1 - inset}) {
    for (const int y : {inset, height_ - 1 - inset}) Dot(x, y, color);
  }
}

void Canvas::Gradient(const RECT& rect, COLORREF from, COLORREF to, Direction direction) {
  const RECT area = Clip(rect);
  if (IsRectEmpty(&area)) return;
  Sync();
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const int count = direction == Direction::kHorizontal ? width
                    : direction == Direction::kVertical ? height
                                                        : width + height - 1;
  const std::vector<uint32_t> ramp = RampPixels(from, to, count);
  for (int y = area.top; y < area.bottom; ++y) {
    const int row = y - rect.top;
    if (direction == Direction::kVertical) {
      std::fill(Row(y) + area.left, Row(y) + area.right, ramp[row]);
      continue;
    }
    int first = area.left - rect.left;
    if (direction == Direction::kDiagonalDown) first += row;
    if (direction == Direction::kDiagonalUp) first += height - 1 - row;
    std::copy_n(ramp.begin() + first, area.right - area.left, Row(y) + area.left);
  }
}

void Canvas::SystemGradient(const RECT& rect, COLORREF from, COLORREF to, Direction direction) {
  ui::FillGradient(dc(), rect, from, to, direction == Direction::kVertical);
}

void Canvas::FourColorGradient(const RECT& rect, const CornerColors& colors) {
  Sync();
  const RECT area = Clip(rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  for (int y = area.top; y < area.bottom; ++y) {
    const int row = y - rect.top;
    const COLORREF left = NearestStepColor(colors.top_left, colors.bottom_left, row, height);
    const COLORREF right = NearestStepColor(colors.top_right, colors.bottom_right, row, height);
    for (int x = area.left; x < area.right; ++x) {
      Row(y)[x] = SwapRedAndBlue(NearestStepColor(left, right, x - rect.left, width));
    }
  }
}

void Canvas::FillRegion(HRGN region, COLORREF color) {
  SetDCBrushColor(dc(), color & 0xFFFFFF);
  FillRgn(dc_, region, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Canvas::RoundFrame(const RECT& rect, int corner, COLORREF color) {
  const win::Selected pen(dc(), GetStockObject(DC_PEN));
  const win::Selected brush(dc_, GetStockObject(NULL_BRUSH));
  SetDCPenColor(dc_, color & 0xFFFFFF);
  RoundRect(dc_, rect.left, rect.top, rect.right, rect.bottom, corner, corner);
}

void Canvas::Edge(RECT rect, UINT edge) { DrawEdge(dc(), &rect, edge, BF_RECT); }

void Canvas::FocusRect(const RECT& rect) { DrawFocusRect(dc(), &rect); }

void Canvas::CopyTo(HDC target, int x, int y) {
  BitBlt(target, x, y, width_, height_, dc(), 0, 0, SRCCOPY);
}

}  // namespace controls::draw
