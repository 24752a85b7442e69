#include "imaging/alpha_channel.h"

#include <algorithm>

namespace imaging {
namespace {

template <class Test>
bool AnyPixel(ConstPixelView pixels, Test test) {
  for (int y = 0; y < pixels.height; ++y) {
    if (std::ranges::any_of(pixels.Row(y), test)) return true;
  }
  return false;
}

}  // namespace

eImageFormatUC ClassifyAlpha(ConstPixelView pixels) {
  using enum eImageFormatUC;
  if (!AnyAlphaSet(pixels) || AllOpaque(pixels)) return img_Bitmap;
  const bool straight = AnyPixel(pixels, [](Pixel pixel) {
    return std::max({RedOf(pixel), GreenOf(pixel), BlueOf(pixel)}) > AlphaOf(pixel);
  });
  return straight ? img_BmpARGB : img_BmpPARGB;
}

bool AnyAlphaSet(ConstPixelView pixels) {
  return AnyPixel(pixels, [](Pixel pixel) { return AlphaOf(pixel) != 0; });
}

bool AllOpaque(ConstPixelView pixels) {
  return !AnyPixel(pixels, [](Pixel pixel) { return AlphaOf(pixel) != 255; });
}

void Premultiply(PixelView pixels) {
  pixels.ForEach([](Pixel& pixel) { pixel = Premultiplied(pixel); });
}

void MakeOpaque(PixelView pixels) {
  pixels.ForEach([](Pixel& pixel) { pixel |= kOpaque; });
}

void SettleAlpha(Pixels& pixels) {
  pixels.format = ClassifyAlpha(pixels.View());
  pixels.alpha = pixels.format != eImageFormatUC::img_Bitmap;
  if (!pixels.alpha) MakeOpaque(pixels.View());
  if (pixels.format == eImageFormatUC::img_BmpARGB) Premultiply(pixels.View());
}

}  // namespace imaging
