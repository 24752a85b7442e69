/*
 * Scales, turns, mirrors, lightens, blends and blurs pixels in plain memory, one colour channel at
 * a time. `ResampleRect` and `Rotate` walk over the result and ask `Sample` for the matching
 * source position; as it counts rows from the bottom, both hand it an upside-down view. Functions
 * that take a `PixelView` write into the caller's memory and rely on the caller for matching
 * sizes, while those that return `Pixels` leave the source alone.
 */
#include "imaging/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imaging {
namespace {

// Keeps a value that is whole on paper from being rounded down to the number below.
constexpr double kSlack = 1e-7;

constexpr int kChannelShifts[] = {0, 8, 16, 24};

constexpr unsigned Channel(Pixel pixel, int shift) { return (pixel >> shift) & 0xFF; }

// The pixel at (x, y), which lies inside `rows`. Sampling counts rows from the bottom.
Pixel Sample(ConstPixelView rows, double x, double y, bool bilinear) {
  // The slack can lift a position just under the edge over it: in a width of 4, 3.99999995 becomes
  // column 4, which the minimum brings back to 3.
  const int column = std::min(static_cast<int>(x + kSlack), rows.width - 1);
  const int row = std::min(static_cast<int>(y + kSlack), rows.height - 1);
  if (!bilinear) return rows.Row(row)[column];

  const int next_column = std::min(column + 1, rows.width - 1);
  const auto upper = rows.Row(row);
  const auto lower = rows.Row(std::max(row - 1, 0));
  // Where the slack has lifted the column above `x`, the difference is slightly negative and must
  // count as 0.
  const double right_weight = std::max(x - column, 0.0);
  const double upper_weight = std::max(y - row, 0.0);
  Pixel mixed = 0;
  for (const int shift : kChannelShifts) {
    const auto across = [&](std::span<const Pixel> line) {
      return Channel(line[column], shift) * (1 - right_weight) +
             Channel(line[next_column], shift) * right_weight;
    };
    const double value = across(upper) * upper_weight + across(lower) * (1 - upper_weight);
    mixed |= static_cast<Pixel>(value + kSlack) << shift;
  }
  return mixed;
}

// `pixels` must not be empty, or the divisions fail. The mean is rounded down: 255 and 0 give 127.
// Since colours are premultiplied, clear pixels add no colour.
Pixel Average(ConstPixelView pixels) {
  Pixel average = 0;
  for (const int shift : kChannelShifts) {
    std::uint64_t sum = 0;
    pixels.ForEach([&](Pixel pixel) { sum += Channel(pixel, shift); });
    average |= static_cast<Pixel>(sum / pixels.width / pixels.height) << shift;
  }
  return average;
}

Pixel Grayed(Pixel pixel, const GreyWeights& weights) {
  const auto level = static_cast<unsigned>(std::lrint(
      BlueOf(pixel) * weights.blue + GreenOf(pixel) * weights.green + RedOf(pixel) * weights.red));
  return MakePixel(level, level, level, AlphaOf(pixel));
}

// `kept` is the share of the target that shows through: an opaque source at opacity 127 leaves 128
// of 255.
Pixel Blended(Pixel source, Pixel target, unsigned opacity) {
  const unsigned kept = 255 - AlphaOf(source) * opacity / 255;
  if (kept == 0) return source;
  Pixel result = 0;
  for (const int shift : kChannelShifts) {
    const unsigned value = (Channel(target, shift) * kept + Channel(source, shift) * opacity) / 255;
    // A source channel above its alpha can push the sum past 255, which would spill into the next
    // channel without this cap.
    result |= std::min(value, 255u) << shift;
  }
  return result;
}

}  // namespace

void CopyPixels(ConstPixelView from, PixelView to) {
  for (int y = 0; y < from.height; ++y) std::ranges::copy(from.Row(y), to.Row(y).begin());
}

void Mirror(PixelView pixels, Mirroring mirroring) {
  if (mirroring.left_right) {
    for (int y = 0; y < pixels.height; ++y) std::ranges::reverse(pixels.Row(y));
  }
  if (mirroring.top_bottom) {
    // Half the rows are enough, as going on would swap each pair back. Of 5 rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < pixels.height / 2; ++y) {
      std::ranges::swap_ranges(pixels.Row(y), pixels.UpsideDown().Row(y));
    }
  }
}

Pixels CopyMirrored(ConstPixelView source, Mirroring mirroring) {
  Pixels copy(source.width, source.height);
  CopyPixels(source, copy.View());
  Mirror(copy.View(), mirroring);
  return copy;
}

// `window` is given in pixels of the scaled picture, counted from its top-left corner.
Pixels ResampleRect(ConstPixelView source, int width, int height, const Box& window,
                    bool bilinear) {
  const ConstPixelView rows = source.UpsideDown();
  const double x_scale = static_cast<double>(source.width) / width;
  const double y_scale = static_cast<double>(source.height) / height;
  Pixels result(window.width, window.height);
  for (int y = 0; y < window.height; ++y) {
    // Turns a row from the top into one from the bottom. Scaling 8 rows to 4 with `window.y` at 1,
    // the first row made is 4 - 1 - 1 = 2 from the bottom and reads source row 4.
    const double source_y = (height - 1 - window.y - y) * y_scale;
    for (int x = window.x; Pixel & pixel : result.View().Row(y)) {
      pixel = Sample(rows, x++ * x_scale, source_y, bilinear);
    }
  }
  return result;
}

// Cells share their edges, so each source pixel counts exactly once: 10 columns shrunk to 4 have
// edges 0, 2, 5, 7, 10. The result must not be larger than the source in either direction, or a
// cell would be empty and `Average` would divide by zero.
Pixels Shrink(ConstPixelView source, int width, int height) {
  const auto edge = [](std::int64_t index, int from, int to) {
    return static_cast<int>(index * from / to);
  };
  Pixels result(width, height);
  for (int y = 0; y < height; ++y) {
    const int top = edge(y, source.height, height);
    const int rows = edge(y + 1, source.height, height) - top;
    for (int x = 0; x < width; ++x) {
      const int left = edge(x, source.width, width);
      const int columns = edge(x + 1, source.width, width) - left;
      result.View().Row(y)[x] = Average(source.Part(left, top, columns, rows));
    }
  }
  return result;
}

void Rotate(ConstPixelView source, int width, int height, float degrees, bool bilinear,
            PixelView canvas) {
  const ConstPixelView rows = source.UpsideDown();
  // Angles are rounded to whole degrees: 30.4 turns by 30.
  const double radians = -std::nearbyint(degrees) * std::numbers::pi / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  const double x_scale = static_cast<double>(source.width) / width;
  const double y_scale = static_cast<double>(source.height) / height;
  const int center_x = source.width / 2;
  const int center_y = source.height / 2;
  for (int row = 0; row < canvas.height; ++row) {
    const int dy = row - (canvas.height - source.height) / 2 - center_y;
    int dx = -(canvas.width - source.width) / 2 - center_x;
    for (Pixel& pixel : canvas.UpsideDown().Row(row)) {
      const double x = center_x + (dx * cosine + dy * sine) * x_scale + kSlack;
      const double y = center_y + (dy * cosine - dx * sine) * y_scale + kSlack;
      // Canvas pixels that fall outside the source are not written, which is why the canvas must
      // start clear. The slack added above lets a 0 computed as a tiny negative pass this test;
      // `Sample` adds its own slack again, so half can come off here.
      if (x >= 0 && x < source.width && y >= 0 && y < source.height) {
        pixel = Sample(rows, x - kSlack / 2, y - kSlack / 2, bilinear);
      }
      ++dx;
    }
  }
}

void AdjustLightness(PixelView pixels, float percent) {
  if (percent == 0) return;
  const float change = percent / 100 * 255;
  pixels.ForEach([change](Pixel& pixel) {
    const int alpha = AlphaOf(pixel);
    // The step shrinks with the alpha and the result is held at or below it, which keeps the pixel
    // validly premultiplied. At 50 percent and alpha 128 the step is 64, so a channel of 100 stops
    // at 128.
    const int step = std::lrint(change * alpha) / 255;
    const auto adjust = [&](int value) { return std::clamp(value + step, 0, alpha); };
    pixel = MakePixel(adjust(RedOf(pixel)), adjust(GreenOf(pixel)), adjust(BlueOf(pixel)), alpha);
  });
}

void BlendOnto(ConstPixelView source, PixelView target, int opacity, GrayScale gray_scale) {
  const bool gray = gray_scale != GrayScale::kNone;
  const GreyWeights weights = WeightsOf(gray_scale);
  for (int y = 0; y < source.height; ++y) {
    for (Pixel* out = target.Row(y).data(); const Pixel pixel : source.Row(y)) {
      // Fully clear source pixels leave the target exactly as it was.
      if (AlphaOf(pixel) != 0) *out = Blended(gray ? Grayed(pixel, weights) : pixel, *out, opacity);
      ++out;
    }
  }
}

// The margin sets the blur: a source 10 wide with a shadow 14 wide gives a box of 5 by 5. Only the
// colour channels of `color` are used, not its alpha.
void CastShadow(ConstPixelView source, Pixel color, PixelView shadow) {
  // Running sums down the columns and along the row make every pixel cost the same.
  const int side = shadow.width - source.width + 1;
  std::vector<int> column_sums(shadow.width);
  const auto add_row = [&](int y, int sign) {
    if (y < 0 || y >= source.height) return;
    for (int x = 0; const Pixel pixel : source.Row(y)) {
      column_sums[x++] += sign * static_cast<int>(AlphaOf(pixel));
    }
  };
  for (int y = 0; y < shadow.height; ++y) {
    // Row `y` enters the box as the row `side` above it leaves, so `column_sums` always covers at
    // most `side` rows. `add_row` skips rows outside the source, which counts them as clear.
    add_row(y, 1);
    add_row(y - side, -1);
    int sum = 0;
    for (int x = 0; x < shadow.width; ++x) {
      sum += column_sums[x] - (x >= side ? column_sums[x - side] : 0);
      shadow.Row(y)[x] =
          Premultiplied(RedOf(color), GreenOf(color), BlueOf(color), sum / (side * side));
    }
  }
}

}  // namespace imaging
