// The pixel surface that the drawn controls paint on. Fills, lines, pixels and gradients are
// plain memory writes, so drawing pixel by pixel is cheap; text and the like go through dc().
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "win/handle.h"

namespace controls::draw {

// A rectangle given by its corner and its size.
constexpr RECT Box(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

enum class Direction { kHorizontal, kVertical, kDiagonalDown, kDiagonalUp };

struct CornerColors {
  COLORREF top_left, top_right, bottom_left, bottom_right;
};

// Colours are plain RGB. Rectangles leave out their right and bottom edges, and everything is
// clipped to the canvas.
class Canvas {
 public:
  // Paints on (0, 0)-(width, height) of `target`, keeping what is there. A 32-bit DIB section is
  // written in place; any other target is copied and gets the result when the canvas ends.
  Canvas(HDC target, int width, int height);
  // A black off-screen canvas.
  Canvas(int width, int height) : Canvas(nullptr, width, height) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  int width() const { return width_; }
  int height() const { return height_; }
  RECT bounds() const { return {0, 0, width_, height_}; }

  // For GDI calls, in place of the target. Ask anew after each use of the methods below: that is
  // how the canvas knows when GDI has to catch up.
  HDC dc() {
    gdi_pending_ = true;
    return dc_;
  }

  // CLR_INVALID outside the canvas.
  COLORREF Pixel(int x, int y);
  void Dot(int x, int y, COLORREF color);
  // Lays the colour over the pixel; `alpha` runs from 0, unseen, to 255.
  void Overlay(int x, int y, COLORREF color, int alpha);
  void Fill(COLORREF color) { Fill(bounds(), color); }
  void Fill(const RECT& rect, COLORREF color);
  // One pixel wide, just inside the rectangle.
  void Frame(const RECT& rect, COLORREF color);
  // The end point is not drawn.
  void Line(int x1, int y1, int x2, int y2, COLORREF color);
  // The four pixels that lie `inset` inside the corners.
  void Corners(COLORREF color, int inset = 1);

  // `from` in the first row or column and `to` in the last, with truncated steps.
  void Gradient(const RECT& rect, COLORREF from, COLORREF to, Direction direction);
  // The system's GradientFill, horizontal or vertical; `to` lies just past the last row or column.
  void SystemGradient(const RECT& rect, COLORREF from, COLORREF to, Direction direction);
  // The right and bottom colours lie just past the last column and row.
  void FourColorGradient(const RECT& rect, const CornerColors& colors);

  void FillRegion(HRGN region, COLORREF color);
  // The outline alone; `corner` is the size of the corner ellipse.
  void RoundFrame(const RECT& rect, int corner, COLORREF color);
  // The system's 3D edge (EDGE_* or BDR_*) on all four sides.
  void Edge(RECT rect, UINT edge);
  // The system's dotted rectangle.
  void FocusRect(const RECT& rect);

  void CopyTo(HDC target, int x, int y);

 private:
  bool AdoptBits(HDC target);
  void MakeOwnBits();
  void Sync();
  RECT Clip(const RECT& rect) const;
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint32_t* Row(int y) const { return top_row_ + y * stride_; }

  int width_;
  int height_;
  HDC dc_ = nullptr;
  HDC copy_back_to_ = nullptr;
  uint32_t* top_row_ = nullptr;
  ptrdiff_t stride_ = 0;  // In pixels; negative when the rows are stored bottom up.
  bool gdi_pending_ = true;
  win::UniqueBitmap own_bitmap_;
  win::UniqueDC own_dc_;  // Declared last, so that it lets go of the bitmap first.
};

}  // namespace controls::draw
