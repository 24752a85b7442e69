// Places and draws the caption, the picture and the drop-down marks of the current push button.
#pragma once

#include <windows.h>

#include <string_view>

#include "controls/rvbutton/current/picture.h"
#include "controls/rvbutton/current/style.h"
#include "controls/rvbutton/face.h"
#include "imaging/alpha_dib.h"

namespace controls::current {

// Colours are plain RGB.
struct Content {
  Style style = Style::kFlat;
  std::wstring_view caption{};
  CaptionAlign caption_align = CaptionAlign::kCenter;
  CaptionEffects caption_effects = CaptionEffects::kNone;
  bool right_to_left = false;
  COLORREF ink = 0;          // Of the symbol, and under the caption's effects.
  COLORREF caption_ink = 0;  // Follows the pointer.

  const imaging::AlphaDib* picture = nullptr;  // The one for the present state.
  PictureAlign picture_align = PictureAlign::kLeftOfCaption;
  PictureInk picture_ink{};
  bool picture_shadow = false;
  bool picture_lifted = false;

  int drop_down_symbol = 0;
  bool drop_down_separator = false;
};

struct ContentRects {
  RECT caption{};
  RECT picture{};
  RECT symbol{};
};

// The places at rest, for a caption that measures `text`.
ContentRects LayOut(const Content& content, SIZE button, SIZE text);

// Uses the font that is selected into the face's canvas.
void DrawButtonContent(const faces::Face& f, const Content& content);

}  // namespace controls::current
