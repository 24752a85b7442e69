#include "controls/ring/ring_face.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/draw/color.h"

namespace controls::ring {
namespace {

constexpr int kMargin = 5;

// The share of a pixel that a shape covers when the pixel's centre lies `depth` inside its edge.
double Coverage(double depth) { return std::clamp(depth + 0.5, 0.0, 1.0); }

COLORREF Over(COLORREF below, COLORREF color, double coverage) {
  return draw::OverlayColor(color, below, static_cast<int>(coverage * 255)) & 0xFFFFFF;
}

class Sector {
 public:
  explicit Sector(int degrees)
      : degrees_(degrees),
        sin_(std::sin(degrees * std::numbers::pi / 180)),
        cos_(std::cos(degrees * std::numbers::pi / 180)) {}

  // For a pixel at (x, y) from the centre.
  double Covers(double x, double y) const {
    if (degrees_ <= 0) return 0;
    if (degrees_ >= 360) return 1;
    const double past_start = x;
    const double before_end = -x * cos_ - y * sin_;
    return Coverage(degrees_ <= 180 ? std::min(past_start, before_end)
                                    : std::max(past_start, before_end));
  }

 private:
  int degrees_;
  double sin_;
  double cos_;
};

}  // namespace

void DrawRing(draw::Canvas& canvas, const Look& look, double diameter, int sweep) {
  const double centre = diameter / 2;
  const double outer = centre - kMargin;
  const double band = outer - look.thickness;
  const double inner = band - look.thickness;
  const Sector sector(sweep);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const double dx = x - centre, dy = y - centre;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance > outer + 1) continue;
      COLORREF color = canvas.Pixel(x, y);
      if (look.border) color = Over(color, look.border_color, Coverage(outer + 0.5 - distance));
      color = Over(color, look.outer_color, Coverage(outer - distance));
      const COLORREF progress =
          Over(look.inactive_color, look.progress_color, sector.Covers(dx, dy));
      color = Over(color, progress, Coverage(band - distance));
      canvas.Dot(x, y, Over(color, look.inner_color, Coverage(inner - distance)));
    }
  }
}

}  // namespace controls::ring
