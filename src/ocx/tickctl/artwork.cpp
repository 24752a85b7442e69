#include "ocx/tickctl/artwork.h"

#include <algorithm>
#include <cmath>

#include "controls/draw/color.h"
#include "controls/draw/rounding.h"

namespace tickctl {
namespace {

namespace draw = controls::draw;

struct Palette {
  COLORREF outline, top, bottom;
};

constexpr Palette kDisabled{draw::Rgb(0xDCDCDC), draw::Rgb(0xF4F4F4), draw::Rgb(0xECECEC)};
constexpr COLORREF kDisabledKnob = draw::Rgb(0xC4C4C4);

Palette Enabled(const Metrics& metrics) {
  return {metrics.outline, draw::Rgb(0xFDFDFD), draw::Rgb(0xE6E9EC)};
}

// A rounded box that fills the height of the track.
struct Pill {
  double left, right, height, corner;

  // From the centre of a pixel to the edge; positive inside.
  double Depth(int x, int y) const {
    const double px = x + 0.5;
    const double py = y + 0.5;
    return corner - std::hypot(px - std::clamp(px, left + corner, right - corner),
                               py - std::clamp(py, corner, height - corner));
  }
};

// The corners end where the stretched columns begin, so that those are straight.
Pill TrackShape(const Metrics& metrics, double left, double right) {
  const double height = metrics.track.cy;
  return {left, right, height, std::min(height / 2, metrics.stretch_x + 1.0)};
}

COLORREF Cover(COLORREF fore, COLORREF back, double coverage) {
  return draw::BlendColors(fore, back, draw::Nearest(255 * std::clamp(coverage, 0.0, 1.0)));
}

void PaintPill(draw::Canvas& canvas, const Pill& pill, const Palette& palette) {
  for (int y = 0; y < canvas.height(); ++y) {
    const COLORREF fill = draw::StepColor(palette.top, palette.bottom, y, canvas.height() - 1);
    for (int x = 0; x < canvas.width(); ++x) {
      const double depth = pill.Depth(x, y);
      const COLORREF edge = Cover(palette.outline, canvas.Pixel(x, y), depth + 0.5);
      canvas.Dot(x, y, Cover(fill, edge, depth - 0.5));
    }
  }
}

// The rounded end of the switch, from column `left` on, over the long track of the caption. It
// is a flat arc, so that all of it fits the few columns.
void PaintArc(draw::Canvas& canvas, int left, COLORREF color) {
  const double half_height = canvas.height() / 2.0;
  const double bulge = canvas.width() - left - 1;
  for (int y = 1; y < canvas.height() - 1; ++y) {
    const double from_middle = (y + 0.5 - half_height) / half_height;
    const double arc_x = left + bulge * (1 - from_middle * from_middle);
    for (int x = left; x < canvas.width(); ++x) {
      canvas.Dot(x, y, Cover(color, canvas.Pixel(x, y), 1 - std::abs(x - arc_x)));
    }
  }
}

void PaintDisc(draw::Canvas& canvas, POINT centre, double radius, COLORREF color) {
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const double depth = radius - std::hypot(x - centre.x, y - centre.y);
      canvas.Dot(x, y, Cover(color, canvas.Pixel(x, y), depth + 0.5));
    }
  }
}

constexpr double kFarAway = 1000;

}  // namespace

void PaintTrack(draw::Canvas& canvas, const Metrics& metrics) {
  canvas.Fill(draw::kWhite);
  PaintPill(canvas, TrackShape(metrics, 0, metrics.track.cx), Enabled(metrics));
}

void PaintSeparator(draw::Canvas& canvas, const Metrics& metrics) {
  PaintPill(canvas, TrackShape(metrics, -kFarAway, kFarAway), Enabled(metrics));
  PaintArc(canvas, 0, metrics.outline);
}

void PaintDisabledSwitch(draw::Canvas& canvas, const Metrics& metrics, bool checked,
                         bool has_caption) {
  canvas.Fill(draw::kWhite);
  if (has_caption) {
    // Runs on into the caption's track, which is not greyed.
    PaintPill(canvas, TrackShape(metrics, 0, kFarAway), Enabled(metrics));
    PaintArc(canvas, metrics.separator_x, kDisabled.outline);
  } else {
    PaintPill(canvas, TrackShape(metrics, 0, metrics.track.cx), kDisabled);
  }
  const POINT centre{checked ? metrics.checked_x : metrics.unchecked_x, metrics.track.cy / 2};
  PaintDisc(canvas, centre, metrics.knob_radius + 2.5, kDisabled.outline);
  PaintDisc(canvas, centre, metrics.knob_radius + 0.5, kDisabledKnob);
}

}  // namespace tickctl
