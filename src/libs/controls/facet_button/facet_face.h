// Paints the face of a FacetButton: everything but its icon and caption.
#pragma once

#include "controls/draw/canvas.h"

namespace controls::facet {

struct Face {
  int theme = 1;
  int corner = 5;
  bool enabled = true;
  bool hover = false;
  bool focused = false;
  bool pressed = false;
  bool focus_dots = true;
};

// False for a theme that has no look, which shows no icon or caption either.
bool DrawFace(draw::Canvas& canvas, const Face& face);

}  // namespace controls::facet
