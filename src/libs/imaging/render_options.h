// How a picture is to be drawn. Needs no Windows header.
#pragma once

namespace imaging {

// Any other value counts as kNtscPal.
enum class GrayScale {
  kNone = -1,
  kNtscPal,
  kCcir709,
  kSimpleAverage,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kRedGreenMask,
  kBlueGreenMask,
};

struct RenderOptions {
  // The destination. A size of 0 is the picture's own; a negative size mirrors.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The part of the picture to draw, likewise.
  int src_x = 0;
  int src_y = 0;
  int src_width = 0;
  int src_height = 0;
  int opacity = 100;      // Percent, modulo 100 (150 is 50). Below 1 nothing is drawn.
  bool blend = true;      // Without effect: a picture is always blended.
  bool half_tone = true;  // The stretch mode to use when the system stretches.
  GrayScale gray_scale = GrayScale::kNone;
  float light = 0;      // Added lightness, -100 to 100 percent; other values are ignored.
  float angle = 0;      // Degrees clockwise about the destination's centre.
  bool center = false;  // `x` and `y` name the centre instead of the top-left corner.
};

}  // namespace imaging
