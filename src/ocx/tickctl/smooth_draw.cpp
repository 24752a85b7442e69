#include "ocx/tickctl/smooth_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "controls/draw/color.h"
#include "controls/draw/rounding.h"

namespace tickctl {
namespace {

namespace draw = controls::draw;
using draw::Nearest;

constexpr float kQuarterTurn = 1.570796f;
constexpr float kRadiansPerDegree = 0.017453289f;
constexpr int kSolidAbove = 252;

float AngleStep(int radius, int quality) {
  const float base = quality == SmoothDraw::kFine ? 0.5340707f : 1.0681413f;
  return radius == 0 ? base : base / std::abs(static_cast<float>(radius));
}

// Ends early when the step is too small to move a single-precision angle.
template <class F>
void ForEachAngle(float from, float to, float step, F sample) {
  for (float angle = from; angle <= to && angle + step > angle; angle += step) sample(angle);
}

// A whole offset would fall exactly between two roundings, which then disagree.
float Nudged(double offset) {
  const auto value = static_cast<float>(offset);
  return value == std::trunc(value) ? value + 0.001f : value;
}

BYTE Mix(int old, int color, int weight) {
  return static_cast<BYTE>(weight > kSolidAbove ? color
                                                : (old * (255 - weight) + color * weight) / 256);
}

bool FitsWithCaps(LONG a, LONG b) {
  const auto [low, high] = std::minmax(a, b);
  return low > INT16_MIN && high < INT16_MAX && high - low <= INT16_MAX;
}

}  // namespace

COLORREF BlendColorAlpha(COLORREF fore, COLORREF back, int alpha) {
  return draw::BlendColors(draw::TranslateColor(fore, draw::kWhite),
                           draw::TranslateColor(back, draw::kWhite), alpha);
}

bool SmoothDraw::DIB(HDC dc, HBITMAP bitmap, int width, int height) {
  if (width < 1 || height < 1) return false;
  bits_.assign(static_cast<size_t>(width) * height, RGBQUAD{});
  dc_ = dc;
  bitmap_ = bitmap;
  width_ = width;
  height_ = height;
  header_.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                       .biWidth = width,
                       .biHeight = -height,
                       .biPlanes = 1,
                       .biBitCount = 32,
                       .biCompression = BI_RGB,
                       .biSizeImage = static_cast<DWORD>(bits_.size() * sizeof(RGBQUAD))};
  GetDIBits(dc_, bitmap_, 0, height_, bits_.data(), &header_, DIB_RGB_COLORS);
  has_dib_ = true;
  return true;
}

void SmoothDraw::Array2Pic() {
  if (!std::exchange(has_dib_, false)) return;
  SetDIBits(dc_, bitmap_, 0, height_, bits_.data(), &header_, DIB_RGB_COLORS);
}

void SmoothDraw::SetRGBComponents(COLORREF color) {
  color_ = draw::TranslateColor(color, draw::kBlack);
}

void SmoothDraw::CircleGP(HDC dc, int x, int y, int radius_x, int radius_y, COLORREF color,
                          int quality) {
  dc_ = dc;
  SetRGBComponents(color);
  Circle(&SmoothDraw::BlendPixelGP, {x, y, radius_x, radius_y}, quality);
}

void SmoothDraw::CircleDIB(int x, int y, int radius_x, int radius_y, COLORREF color, int quality) {
  if (!RequireArray(L"CircleDIB")) return;
  SetRGBComponents(color);
  Circle(&SmoothDraw::BlendPixelDIB, {x, y, radius_x, radius_y}, quality);
}

void SmoothDraw::ArcGP(HDC dc, int x, int y, int radius_x, int radius_y, float start_angle,
                       float end_angle, COLORREF color, int quality) {
  dc_ = dc;
  SetRGBComponents(color);
  Arc(&SmoothDraw::BlendPixelGP, {x, y, radius_x, radius_y}, start_angle, end_angle, -kQuarterTurn,
      quality);
}

void SmoothDraw::ArcDIB(int x, int y, int radius_x, int radius_y, float start_angle,
                        float end_angle, COLORREF color, int quality) {
  if (!has_dib_) return;
  SetRGBComponents(color);
  Arc(&SmoothDraw::BlendPixelDIB, {x, y, radius_x, radius_y}, start_angle, end_angle, kQuarterTurn,
      quality);
}

bool SmoothDraw::LineGP(HDC dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2, COLORREF color) {
  dc_ = dc;
  SetRGBComponents(color);
  return Line(&SmoothDraw::BlendPixelGP, {x1, y1}, {x2, y2});
}

bool SmoothDraw::LineDIB(int16_t x1, int16_t y1, int16_t x2, int16_t y2, COLORREF color) {
  if (!RequireArray(L"LineDIB")) return true;
  SetRGBComponents(color);
  return Line(&SmoothDraw::BlendPixelDIB, {x1, y1}, {x2, y2});
}

bool SmoothDraw::RequireArray(const wchar_t* caller) const {
  if (!has_dib_) {
    const std::wstring text =
        L"You must create a DIB array\r\nbefore calling " + std::wstring(caller) + L".";
    MessageBoxW(GetActiveWindow(), text.c_str(), L"KQ_Adv_CheckBox", MB_OK);
  }
  return has_dib_;
}

void SmoothDraw::BlendPixelGP(int x, int y, int weight) {
  const COLORREF old = weight > kSolidAbove ? color_ : GetPixel(dc_, x, y);
  SetPixelV(dc_, x, y,
            draw::MapChannels(old, color_, [weight](int a, int b) { return Mix(a, b, weight); }));
}

void SmoothDraw::BlendPixelDIB(int x, int y, int weight) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  RGBQUAD& pixel = bits_[static_cast<size_t>(y) * width_ + x];
  pixel.rgbRed = Mix(pixel.rgbRed, draw::Red(color_), weight);
  pixel.rgbGreen = Mix(pixel.rgbGreen, draw::Green(color_), weight);
  pixel.rgbBlue = Mix(pixel.rgbBlue, draw::Blue(color_), weight);
}

// Splits one sample bilinearly over the four pixels around it.
void SmoothDraw::Spread(Blender blend, const Oval& oval, float x, float y) {
  const auto px = static_cast<float>(oval.x + double{x} - 0.5);
  const auto py = static_cast<float>(oval.y + double{y} - 0.5);
  const float below = py + 1;
  const int x1 = Nearest(px);
  const int y1 = Nearest(py);
  const int y2 = Nearest(below);
  const auto left = static_cast<float>(255 * (x1 + 0.5 - px));
  const float right = 255 - left;
  const auto upper = static_cast<float>(y1 + 0.5 - py);
  const auto lower = static_cast<float>(double{below} - y2 + 0.5);
  (this->*blend)(x1, y1, Nearest(left * upper));
  (this->*blend)(x1 + 1, y1, Nearest(right * upper));
  (this->*blend)(x1, y2, Nearest(left * lower));
  (this->*blend)(x1 + 1, y2, Nearest(right * lower));
}

void SmoothDraw::Circle(Blender blend, const Oval& oval, int quality) {
  const float step = AngleStep(std::max(oval.radius_x, oval.radius_y), quality);
  ForEachAngle(0, kQuarterTurn, step, [&](double angle) {
    const float x = Nudged(oval.radius_x * std::cos(angle));
    const float y = Nudged(oval.radius_y * std::sin(angle));
    Spread(blend, oval, x, -y);
    Spread(blend, oval, x, y);
    Spread(blend, oval, -x, y);
    Spread(blend, oval, -x, -y);
  });
}

void SmoothDraw::Arc(Blender blend, const Oval& oval, float start, float end, float y_phase,
                     int quality) {
  const float step = AngleStep(std::max(oval.radius_x, oval.radius_y), quality);
  if (start > end) end += 360;
  ForEachAngle(start * kRadiansPerDegree, end * kRadiansPerDegree, step, [&](double angle) {
    Spread(blend, oval, Nudged(oval.radius_x * std::cos(angle - kQuarterTurn)),
           Nudged(oval.radius_y * std::sin(angle + y_phase)));
  });
}

bool SmoothDraw::Line(Blender blend, POINT from, POINT to) {
  if (from.x == to.x && from.y == to.y) return true;
  if (!FitsWithCaps(from.x, to.x) || !FitsWithCaps(from.y, to.y)) return false;

  // A steep line is a shallow one with its axes exchanged.
  const bool steep = std::abs(to.x - from.x) <= std::abs(to.y - from.y);
  if (steep) {
    std::swap(from.x, from.y);
    std::swap(to.x, to.y);
  }
  const auto plot = [&](int along, int across, int weight) {
    (this->*blend)(steep ? across : along, steep ? along : across, weight);
  };
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int sx = to.x < from.x ? -1 : 1;
  const int sy = to.y < from.y ? -1 : 1;

  const int cap = dy * 85 / dx;
  plot(from.x - sx, from.y - sy, cap);
  plot(from.x - sx, from.y, 127);
  plot(to.x + sx, to.y + sy, cap);
  plot(to.x + sx, to.y, 127);

  int error = dx / 2;
  for (int i = 0, x = from.x, y = from.y; i <= dx; ++i, x += sx) {
    const int side = error * 255 / dx;
    plot(x, y, 255);
    plot(x, y - sy, 255 - side);
    plot(x, y + sy, side);
    error += dy;
    if (error >= dx) {
      error -= dx;
      y += sy;
    }
  }
  return true;
}

}  // namespace tickctl
