#include "controls/dome_button/dome_faces.h"

#include <algorithm>
#include <cmath>

#include "controls/dome_button/round_shape.h"
#include "controls/draw/color.h"
#include "controls/draw/region.h"
#include "controls/draw/rounding.h"
#include "controls/draw/stroke.h"

namespace controls::dome {
namespace {

using draw::Canvas;
using draw::kBlack;
using draw::kWhite;
using draw::Nearest;
using draw::Rgb;

COLORREF BlendColors(COLORREF from, COLORREF to, int percent) {
  return draw::StepColor(from, to, std::clamp(percent, 0, 100), 100);
}

// `step` may exceed `steps`, which carries the colour on past `to`.
COLORREF BandColor(COLORREF from, COLORREF to, int step, int steps) {
  const double t = steps == 0 ? 0 : static_cast<double>(step) / steps;
  return draw::MapChannels(from, to, [t](int a, int b) { return Nearest(t * b + a - t * a); });
}

void DrawBorder(Canvas& canvas, COLORREF dot, COLORREF diagonal, COLORREF edge) {
  constexpr draw::Coord r = draw::kW - 1, b = draw::kH - 1;
  // clang-format off
  draw::DrawStrokes(canvas, {
      {1, 0, dot},     {0, 1, dot},     {0, 2, 2, 0, diagonal},         {2, 0, r - 2, 0, edge},
      {r - 1, 0, dot}, {r, 1, dot},     {r - 2, 0, r, 2, diagonal},     {r, 2, r, b - 2, edge},
      {r, b - 1, dot}, {r - 1, b, dot}, {r, b - 2, r - 2, b, diagonal}, {r - 2, b, 2, b, edge},
      {1, b, dot},     {0, b - 1, dot}, {2, b, 0, b - 2, diagonal},     {0, b - 2, 0, 2, edge}});
  // clang-format on
}

// A short band at the top, a long one and a short one at the bottom, through four colours.
void DrawThreeBands(Canvas& canvas, COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3) {
  const int w = canvas.width() - 1, h = canvas.height() - 1;
  const auto row = [&](int y, COLORREF color) { canvas.Line(0, y, w, y, color); };
  for (int i = 0; i <= 3; ++i) row(i + 1, BandColor(c0, c1, i, 3));
  for (int y = 4; y <= h - 4; ++y) row(y, BandColor(c1, c2, y, h - 6));
  for (int i = 0; i <= 3; ++i) row(h - 4 + i, BandColor(c2, c3, i, 3));
}

void DrawInnerRing(Canvas& canvas, COLORREF top, COLORREF upper, COLORREF lower, COLORREF bottom) {
  const int w = canvas.width() - 1, h = canvas.height() - 1;
  canvas.Line(0, 1, w, 1, top);
  canvas.Line(0, 2, w, 2, upper);
  for (int y = 3; y <= h - 3; ++y) {
    const COLORREF color = BandColor(upper, lower, y, h);
    canvas.Line(0, y, 3, y, color);
    canvas.Line(w - 2, y, w, y, color);
  }
  canvas.Line(0, h - 2, w, h - 2, lower);
  canvas.Line(0, h - 1, w, h - 1, bottom);
}

void PaintFramed(Canvas& canvas, State state) {
  const int w = canvas.width() - 1, h = canvas.height() - 1;
  if (state == State::kPressed) {
    DrawThreeBands(canvas, Rgb(0xD1CCC1), Rgb(0xE5E4DD), Rgb(0xE2E2DA), Rgb(0xF2F1EE));
  } else {
    constexpr COLORREF kMiddle = Rgb(0xECEBE6);
    for (int y = 0; y <= h - 3; ++y) canvas.Line(1, y, w, y, BandColor(kWhite, kMiddle, y, h - 3));
    for (int i = 0; i <= 3; ++i) {
      canvas.Line(0, h - 4 + i, w, h - 4 + i, BandColor(kMiddle, Rgb(0xD6D0C5), i, 3));
    }
  }
  if (state == State::kFocused) {
    DrawInnerRing(canvas, Rgb(0xCEE7FF), Rgb(0xBCD4F6), Rgb(0x89ADE4), Rgb(0x6982EE));
  } else if (state == State::kHover) {
    DrawInnerRing(canvas, Rgb(0xFFF0CA), Rgb(0xFDD889), Rgb(0xF8B230), Rgb(0xE59700));
  }
  DrawBorder(canvas, Rgb(0x7A95A8), Rgb(0x255783), Rgb(0x003C74));
}

void PaintFlat(Canvas& canvas, State state) {
  if (state == State::kPressed) {
    DrawThreeBands(canvas, Rgb(0xDCDAD1), Rgb(0xE7E6E0), Rgb(0xE1E0D8), Rgb(0xEBEAE5));
    DrawBorder(canvas, Rgb(0xD7D7CC), Rgb(0xB3B3A8), Rgb(0x9D9D92));
  } else if (state == State::kHover) {
    DrawThreeBands(canvas, Rgb(0xFEFEFD), Rgb(0xFCFCF9), Rgb(0xEEEDE5), Rgb(0xD7D2C6));
    DrawBorder(canvas, Rgb(0xE8E8DD), Rgb(0xD8D8CD), Rgb(0xCECEC3));
  } else if (state == State::kChecked) {
    canvas.Fill({1, 1, canvas.width() - 1, canvas.height() - 1}, kWhite);
    DrawBorder(canvas, Rgb(0xCBD5D6), Rgb(0x98AFBE), Rgb(0x7A98AF));
  }
}

struct Dome {
  int highlight_ramp;  // percent of the face colour gained per radius of rows
  RECT highlight;
  int highlight_radius;
  SIZE glow_percent;  // the glow's radii, in percent of the face's size
  int glow_y;
  int glow_step;
};

Dome DomeFor(Style style, int w, int h, int r) {
  const int far_right = w + 2 * r;
  switch (style) {
    case Style::kDomeTile:
      return {70, {r / 3, 0, far_right, 12}, 10, {200, std::min(100 - 700 / h, 80)}, h, 130};
    case Style::kDomeSoft:
      return {70, {r / 3 - 1, 0, far_right, r}, r / 2, {200, 70}, h, 130};
    case Style::kDomeWide:
      return {40, {-1 - r / 2, -r, far_right, r + 1}, r, {60, 60}, h, 130};
    case Style::kDomeOval: {
      const int half = Nearest(r / 2.0);
      return {50, {half, 2, w - r, r + 1}, half, {60, 60}, Nearest(h / 2.0), 100};
    }
    default:
      return {50, {r / 2, 1, far_right, Nearest(1.1 * r)}, r / 2, {300, 60}, h, 120};
  }
}

// Fills the rows of an ellipse that lie on the canvas; most of a glow lies far outside it.
void FillEllipse(Canvas& canvas, POINT centre, int rx, int ry, COLORREF color) {
  const int end = std::min<int>(centre.y + ry, canvas.height());
  for (int y = std::max<int>(centre.y - ry, 0); y < end; ++y) {
    const double dy = (y + 0.5 - centre.y) / ry;
    const int half = Nearest(rx * std::sqrt(1 - dy * dy));
    canvas.Fill({centre.x - half, y, centre.x + half, y + 1}, color);
  }
}

// Ever smaller ellipses, each brighter than the one before.
void DrawGlow(Canvas& canvas, const Dome& dome, COLORREF face, COLORREF bright) {
  const int xr = Nearest(canvas.width() * dome.glow_percent.cx / 100.0);
  const int yr = Nearest(canvas.height() * dome.glow_percent.cy / 100.0);
  if (xr <= 0 || yr <= 0) return;
  const POINT centre{Nearest(canvas.width() / 2.0), dome.glow_y};
  const int dx = yr < xr ? Nearest(1.0 * xr / yr) : 1;
  const int dy = yr < xr ? 1 : Nearest(1.0 * yr / xr);
  for (int k = 2, rx = xr - dx, ry = yr - dy; rx > 0 && ry > 0; ++k, rx -= dx, ry -= dy) {
    FillEllipse(canvas, centre, rx, ry,
                BlendColors(face, bright, Nearest(1.0 * dome.glow_step * k / yr)));
  }
}

void PaintDome(Canvas& canvas, const Face& face) {
  const int w = canvas.width(), h = canvas.height();
  const int r = Roundness(face.style, {w, h});
  const Dome dome = DomeFor(face.style, w, h, r);
  const COLORREF color = face.enabled ? face.color : RGB(192, 192, 176);
  const COLORREF border = BlendColors(color, face.border_brightness >= 0 ? kWhite : kBlack,
                                      std::abs(face.border_brightness));
  canvas.Fill(color);
  DrawGlow(canvas, dome, color, face.enabled ? face.bright : kWhite);
  const RegionRows inner(face.inner);
  const RegionRows highlight(draw::RoundedRegion(dome.highlight, 2 * dome.highlight_radius).get());
  for (int y = 0; y <= h; ++y) {
    for (int x = 0; x <= w / 2; ++x) {
      if (!inner.Contains(x, y)) {
        canvas.Dot(x, y, border);
        canvas.Dot(w - x, y, border);
      } else if (highlight.Contains(x, y)) {
        canvas.Line(x, y, w - x + 1, y, BlendColors(kWhite, color, dome.highlight_ramp * y / r));
        break;
      }
    }
  }
}

void PaintGel(Canvas& canvas, const Face& face) {
  const int w = canvas.width() - 1, h = canvas.height() - 1;
  if (h < 1) return;
  const int r = Roundness(face.style, {w + 1, h + 1});
  const RoundShape rim{0, 0, w, h, r};
  const RoundShape body{1, 1, w - 2, h - 2, r};
  // The highlight is the crescent that the second of these leaves of the first.
  const RoundShape shine{4, 2, w - r, 2 * r - 1, 2 * r / 3};
  const RoundShape below_shine{4, r / 2, w - r, 2 * r - 1, 2 * r / 3};
  const COLORREF dark = BlendColors(kBlack, face.color, 50);
  for (int y = 0; y <= h; ++y) {
    const COLORREF light = BlendColors(kWhite, face.color, std::min(y, r - 1) * 30 / r);
    const COLORREF fill = BlendColors(face.color, face.bright, std::abs((2 * y - h) * 100 / h));
    for (int x = 0; x <= w / 2; ++x) {
      COLORREF color = dark;
      if (InsideRound(x, y, body)) {
        color = InsideRound(x, y, shine) && !InsideRound(x, y, below_shine) ? light : fill;
      } else if (!InsideRound(x, y, rim)) {
        continue;
      }
      canvas.Dot(x, y, color);
      canvas.Dot(w - x, y, color);
    }
  }
}

}  // namespace

int Roundness(Style style, SIZE size) {
  const auto radius = [](int wanted, int most) { return std::max(std::min(wanted, most), 1); };
  switch (style) {
    case Style::kDome:
    case Style::kDomeSoft:
    case Style::kDomeWide:
      return radius(size.cy / 2 + 1, size.cx / 2);
    case Style::kDomeTile:
      return 12;
    case Style::kGel:
      return radius(size.cy / 3, size.cx / 3);
    case Style::kDomeOval:
      return radius(size.cy / 4 + 1, size.cx / 4);
    default:
      return 0;
  }
}

void DrawFace(Canvas& canvas, const Face& face) {
  if (canvas.height() == 0) return;
  if (face.style == Style::kFramed) {
    PaintFramed(canvas, face.state);
  } else if (face.style == Style::kFlat) {
    PaintFlat(canvas, face.state);
  } else if (face.style == Style::kGel) {
    PaintGel(canvas, face);
  } else if (Roundness(face.style, {}) != 0) {
    PaintDome(canvas, face);
  }
}

}  // namespace controls::dome
