// How the current push button composes its picture onto the face, pixel by pixel.
#pragma once

#include <windows.h>

#include <optional>

#include "controls/draw/canvas.h"
#include "controls/rvbutton/current/style.h"
#include "imaging/alpha_dib.h"

namespace controls::current {

struct PictureInk {
  int opacity = 255;
  PictureEffect effect = PictureEffect::kNone;
  bool grey = false;
  // Both concern only pictures without an alpha channel. An icon's mask colour is always silver.
  bool use_mask_color = true;
  COLORREF mask_color = 0;
  // Draws the picture's shape in this one colour.
  std::optional<COLORREF> silhouette{};
};

void DrawButtonPicture(draw::Canvas& canvas, const imaging::AlphaDib& picture, int x, int y,
                       const PictureInk& ink);

}  // namespace controls::current
