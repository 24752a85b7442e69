#include "controls/draw/color.h"

#include "controls/draw/rounding.h"

namespace controls::draw {

COLORREF TranslateColor(COLORREF color, COLORREF fallback) {
  constexpr COLORREF kPlain = 0x00, kPaletteRelative = 0x02, kSystem = 0x80;
  const COLORREF low = color & 0xFFFFFF;
  switch (color >> 24) {
    case kPlain:
    case kPaletteRelative:
      return low;
    case kSystem:
      return low <= COLOR_MENUBAR ? GetSysColor(static_cast<int>(low)) : fallback;
    default:
      return fallback;
  }
}

COLORREF ShiftColor(COLORREF color, float factor) {
  // In single precision 255 * 0.1f would be exactly 25.5 and round down for half the channels.
  const double offset = 255.0 * static_cast<double>(factor);
  return MapChannels(color, [offset](int channel) { return Nearest(channel + offset); });
}

COLORREF LightenColor(COLORREF color, int amount) {
  return MapChannels(color,
                     [amount](int channel) { return amount + (255 - amount) * channel / 255; });
}

COLORREF GreyColor(COLORREF color) {
  const int level = Nearest(Nearest(Red(color) * 0.30) + Green(color) * 0.59 + Blue(color) * 0.11);
  return ClampedRgb(level, level, level);
}

COLORREF MixColors(COLORREF a, COLORREF b) {
  return MapChannels(a, b, [](int x, int y) { return Nearest((x + y) / 2.0); });
}

COLORREF BlendColors(COLORREF fore, COLORREF back, int weight) {
  return MapChannels(fore, back, [weight](int f, int b) {
    return Nearest((255 - weight) * b / 255.0 + weight * f / 255.0);
  });
}

COLORREF StepColor(COLORREF from, COLORREF to, int step, int steps) {
  if (steps == 0) return from;
  return MapChannels(from, to, [=](int a, int b) { return a + (b - a) * step / steps; });
}

COLORREF NearestStepColor(COLORREF from, COLORREF to, int step, int steps) {
  if (steps == 0) return from;
  return MapChannels(from, to, [=](int a, int b) {
    const float stride = static_cast<float>(b - a) / static_cast<float>(steps);
    return Nearest(stride * static_cast<float>(step) + static_cast<float>(a));
  });
}

}  // namespace controls::draw
