// The style table and the faces of the current push button.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "controls/rvbutton/current/style.h"
#include "controls/rvbutton/face.h"
#include "win/handle.h"

namespace controls::current {

struct StyleRow {
  void (*draw)(const faces::Face&, ColorScheme) = [](const faces::Face&, ColorScheme) {};
  // What choosing the style brings. The back colours go by scheme; CLR_INVALID changes nothing.
  std::optional<ColorScheme> scheme{};
  std::array<COLORREF, 4> back_colors{CLR_INVALID, CLR_INVALID, CLR_INVALID, CLR_INVALID};
  bool show_focus_rect = false;
  int corner = 0;  // The corner ellipse of the window's outline.
  // How far a press moves the content, and the drop-down symbol beyond that.
  int sink = 0;
  int symbol_sink = 0;
  bool checked_is_pressed = true;
};

// An unknown style has no face. The row of the themed style draws its stand-in.
const StyleRow& RowOf(Style style);

// Draws the system's push button and gives its outline, or none if the theme cannot be opened.
win::UniqueRegion DrawThemed(const faces::Face& f, HWND window);

}  // namespace controls::current
