// Paints the faces of DomeButton's eight styles.
#pragma once

#include <windows.h>

#include "controls/draw/canvas.h"
#include "win/handle.h"

namespace controls::dome {

// Any other number has no face.
enum class Style { kFramed, kFlat, kDome, kDomeTile, kDomeSoft, kDomeWide, kGel, kDomeOval };

enum class State { kNormal, kPressed, kFocused, kHover, kChecked };

// The corner radius of a style at this size; 0 for a rectangular style.
int Roundness(Style style, SIZE size);

struct Face {
  Style style = Style::kFramed;
  State state = State::kNormal;
  bool enabled = true;
  COLORREF color = 0;  // of the rounded styles, for this state
  COLORREF bright = 0;
  int border_brightness = 0;
  HRGN inner = nullptr;  // what lies inside the border of a dome
};

// The canvas already holds the host's background colour.
void DrawFace(draw::Canvas& canvas, const Face& face);

}  // namespace controls::dome
