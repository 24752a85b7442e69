// Finds out what the fourth byte of foreign 32-bit pixels means, and brings it into our form.
#pragma once

#include "imaging/pixels.h"

namespace imaging {

// img_Bitmap: no alpha (all 0 or all 255). img_BmpARGB: straight. img_BmpPARGB: premultiplied.
eImageFormatUC ClassifyAlpha(ConstPixelView pixels);

bool AnyAlphaSet(ConstPixelView pixels);
bool AllOpaque(ConstPixelView pixels);

void Premultiply(PixelView pixels);
void MakeOpaque(PixelView pixels);

// Classifies the pixels, makes them opaque or premultiplied, and notes what was found.
void SettleAlpha(Pixels& pixels);

}  // namespace imaging
