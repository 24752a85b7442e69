// Paints the discs and the progress band of the ring, with smooth edges.
#pragma once

#include <windows.h>

#include "controls/draw/canvas.h"

namespace controls::ring {

struct Look {
  COLORREF progress_color = RGB(104, 170, 50);   // ProgressbarColor: the filled part of the band
  COLORREF inactive_color = RGB(205, 205, 205);  // prograssInactiveZone: the rest of the band
  COLORREF outer_color = RGB(234, 234, 234);     // ProgressBackcolor: the ring around the band
  COLORREF inner_color = RGB(232, 232, 232);     // progressbar_frontof_color: behind the caption
  COLORREF back_color = RGB(229, 229, 229);      // the corners, unless transparent
  bool transparent = false;
  int thickness = 10;  // Epaisseur: of the outer ring and of the band, in pixels
  bool border = false;
  COLORREF border_color = RGB(81, 81, 81);
  bool caption_visible = true;
  bool percent_symbol = true;
};

// `sweep` is in degrees, clockwise from twelve o'clock. The corners are left as they are.
void DrawRing(draw::Canvas& canvas, const Look& look, double diameter, int sweep);

}  // namespace controls::ring
