// Our own pixel code: what draws when GDI+ is missing, and the effects. Needs no Windows header.
#pragma once

#include "imaging/draw_job.h"
#include "imaging/pixels.h"

namespace imaging {

template <class P>
BasicPixelView<P> PartOf(BasicPixelView<P> view, const Box& box) {
  return view.Part(box.x, box.y, box.width, box.height);
}

// Both views have one size.
void CopyPixels(ConstPixelView from, PixelView to);

void Mirror(PixelView pixels, Mirroring mirroring);
Pixels CopyMirrored(ConstPixelView source, Mirroring mirroring);

// Scales `source` to `width` by `height`, but makes only the part `window` of the result.
Pixels ResampleRect(ConstPixelView source, int width, int height, const Box& window, bool bilinear);

// Makes `source` smaller by averaging whole pixels.
Pixels Shrink(ConstPixelView source, int width, int height);

// Scales `source` and turns it clockwise, about the centre of a square `canvas` that is clear.
void Rotate(ConstPixelView source, int width, int height, float degrees, bool bilinear,
            PixelView canvas);

// By -100 to 100 percent.
void AdjustLightness(PixelView pixels, float percent);

// Both views have one size. `opacity` is 0 to 255.
void BlendOnto(ConstPixelView source, PixelView target, int opacity, GrayScale gray_scale);

// The box-blurred silhouette of `source`. `shadow` is larger by the same margin on every side.
void CastShadow(ConstPixelView source, Pixel color, PixelView shadow);

}  // namespace imaging
