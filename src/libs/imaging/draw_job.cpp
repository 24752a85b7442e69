/*
 * Plans one drawing from the caller's render options in plain arithmetic, with no device and no
 * stored state. PlanDrawing sends each axis through Resolve on its own and gives up when either
 * has nothing to show. A job that does come out therefore has positive sizes and a source that
 * lies within the picture.
 */
#include "imaging/draw_job.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace imaging {
namespace {

constexpr int kLargestCoordinate = 1 << 27;  // GDI's own limit.

// A drawing along one axis.
struct Axis {
  int position;
  int size;
  int source_position;
  int source_size;
  bool mirrored = false;
};

// A size of zero stands for the whole picture. A negative size asks for mirroring, so negative
// sizes on both source and destination cancel out.
std::optional<Axis> Resolve(Axis axis, int picture_size, bool center, bool turned) {
  // This check comes before any arithmetic, because abs of the smallest int, or a sum of huge
  // coordinates, would overflow.
  for (const int value : {axis.position, axis.size, axis.source_position, axis.source_size}) {
    if (value < -kLargestCoordinate || value > kLargestCoordinate) return {};
  }
  axis.mirrored = (axis.size < 0) != (axis.source_size < 0);
  axis.size = axis.size ? std::abs(axis.size) : picture_size;
  axis.source_position = std::max(axis.source_position, 0);
  // Cuts the source at the far edge: from position 30 in a picture of 100, a size of 90 becomes
  // 70.
  axis.source_size = std::min(axis.source_size ? std::abs(axis.source_size) : picture_size,
                              picture_size - axis.source_position);
  if (axis.source_size <= 0) return {};
  // A mirrored axis measures its source offset from the opposite edge.
  if (axis.mirrored) axis.source_position = picture_size - axis.source_position - axis.source_size;

  // Only when turned does a mirrored picture extend backwards from its position.
  if (turned && axis.mirrored) {
    // A size of 40 moves the start back by 40, or by 20 when centred.
    axis.position += (center ? axis.size / 2 : 0) - axis.size;
  } else if (center) {
    axis.position -= axis.size / 2;
  }
  return axis;
}

}  // namespace

// Boxes that do not overlap give a zero or negative size, which Empty() reports.
Box Box::CutTo(const Box& bounds) const {
  const int left = std::max(x, bounds.x);
  const int top = std::max(y, bounds.y);
  return {left, top, std::min(x + width, bounds.x + bounds.width) - left,
          std::min(y + height, bounds.y + bounds.height) - top};
}

std::optional<DrawJob> PlanDrawing(const RenderOptions& options, int picture_width,
                                   int picture_height) {
  // fmod keeps the sign, so -450 becomes -90. A full turn becomes 0 and is planned as not turned.
  const float angle = std::isfinite(options.angle) ? std::fmod(options.angle, 360.0f) : 0;
  const auto x = Resolve({options.x, options.width, options.src_x, options.src_width},
                         picture_width, options.center, angle != 0);
  const auto y = Resolve({options.y, options.height, options.src_y, options.src_height},
                         picture_height, options.center, angle != 0);
  if (!x || !y) return {};
  // Multiples of 100, zero included, end up as 100 below; 150 gives 50 and -30 gives 30.
  const int opacity = std::abs(options.opacity % 100);
  return DrawJob{.source = {x->source_position, y->source_position, x->source_size, y->source_size},
                 .destination = {x->position, y->position, x->size, y->size},
                 .mirroring = {x->mirrored, y->mirrored},
                 .opacity = opacity ? opacity : 100,
                 .half_tone = options.half_tone,
                 .gray_scale = options.gray_scale,
                 .light = std::abs(options.light) <= 100 ? options.light : 0,
                 .angle = angle};
}

GreyWeights WeightsOf(GrayScale formula) {
  // In the order of GrayScale.
  static constexpr GreyWeights kWeights[] = {{0.299f, 0.587f, 0.114f}, {0.213f, 0.715f, 0.072f},
                                             {0.333f, 0.334f, 0.333f}, {0.8f, 0.1f, 0.1f},
                                             {0.1f, 0.8f, 0.1f},       {0.1f, 0.1f, 0.8f},
                                             {0.45f, 0.45f, 0.1f},     {0.1f, 0.45f, 0.45f}};
  const auto index = static_cast<std::size_t>(formula);
  // A value outside the table, which includes a negative one after the cast, gets the first row.
  return kWeights[index < std::size(kWeights) ? index : 0];
}

}  // namespace imaging
