// Anti-aliased ellipses, arcs and lines with nothing but GDI.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tickctl {

// Mixes two OLE colours: alpha 255 gives `fore`, 0 gives `back`.
COLORREF BlendColorAlpha(COLORREF fore, COLORREF back, int alpha);

// The GP members draw on a device context pixel by pixel. The DIB members draw in a pixel array
// that DIB() reads from a bitmap and Array2Pic() writes back. Colours are OLE colours.
class SmoothDraw {
 public:
  static constexpr int kFine = 1;  // Any other quality samples half as often.

  // The context and the bitmap must live until Array2Pic(). Fails for a size below 1.
  [[nodiscard]] bool DIB(HDC dc, HBITMAP bitmap, int width, int height);
  void Array2Pic();

  void CircleGP(HDC dc, int x, int y, int radius_x, int radius_y, COLORREF color, int quality);
  void CircleDIB(int x, int y, int radius_x, int radius_y, COLORREF color, int quality);

  // Degrees run clockwise from the top on a context, and anticlockwise from the bottom in the
  // pixel array.
  void ArcGP(HDC dc, int x, int y, int radius_x, int radius_y, float start_angle, float end_angle,
             COLORREF color, int quality);
  void ArcDIB(int x, int y, int radius_x, int radius_y, float start_angle, float end_angle,
              COLORREF color, int quality);

  // Fail, drawing nothing, when the line or its caps leave the 16-bit range.
  [[nodiscard]] bool LineGP(HDC dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2, COLORREF color);
  [[nodiscard]] bool LineDIB(int16_t x1, int16_t y1, int16_t x2, int16_t y2, COLORREF color);

  void SetRGBComponents(COLORREF color);

 private:
  using Blender = void (SmoothDraw::*)(int x, int y, int weight);
  struct Oval {
    int x, y, radius_x, radius_y;
  };

  bool RequireArray(const wchar_t* caller) const;
  void BlendPixelGP(int x, int y, int weight);
  void BlendPixelDIB(int x, int y, int weight);
  void Spread(Blender blend, const Oval& oval, float x, float y);
  void Circle(Blender blend, const Oval& oval, int quality);
  void Arc(Blender blend, const Oval& oval, float start, float end, float y_phase, int quality);
  bool Line(Blender blend, POINT from, POINT to);

  BITMAPINFO header_{};
  std::vector<RGBQUAD> bits_;  // Top row first.
  bool has_dib_ = false;
  COLORREF color_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tickctl
