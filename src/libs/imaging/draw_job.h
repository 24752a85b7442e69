// One drawing with every default filled in and every sign resolved. Needs no Windows header.
#pragma once

#include <optional>

#include "imaging/render_options.h"

namespace imaging {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  Box Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  Box CutTo(const Box& bounds) const;
};

struct Mirroring {
  bool left_right = false;
  bool top_bottom = false;

  explicit operator bool() const { return left_right || top_bottom; }
};

struct DrawJob {
  Box source;  // Inside the picture.
  Box destination;
  Mirroring mirroring;
  int opacity = 100;  // 1 to 100.
  bool half_tone = true;
  GrayScale gray_scale = GrayScale::kNone;
  float light = 0;
  float angle = 0;  // Between -360 and 360.

  bool Scales() const {
    return source.width != destination.width || source.height != destination.height;
  }
  bool Recolors() const { return gray_scale != GrayScale::kNone || light != 0; }
  int ConstantAlpha() const { return opacity * 255 / 100; }
};

// Nothing when no part of the picture is left, or a number is beyond any device.
std::optional<DrawJob> PlanDrawing(const RenderOptions& options, int picture_width,
                                   int picture_height);

struct GreyWeights {
  float red;
  float green;
  float blue;
};

GreyWeights WeightsOf(GrayScale formula);

}  // namespace imaging
