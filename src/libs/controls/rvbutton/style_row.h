// One row of the style tables of the older and the earlier push button. Internal to this folder.
#pragma once

#include <windows.h>

#include <optional>

#include "controls/rvbutton/content.h"
#include "controls/rvbutton/face.h"

namespace controls::faces {

inline constexpr COLORREF kButtonFace = draw::SystemColor(COLOR_BTNFACE);
inline constexpr COLORREF kButtonText = draw::SystemColor(COLOR_BTNTEXT);

struct StyleRow {
  void (*draw)(const Face&) = [](const Face&) {};
  // The colours and the focus rectangle that choosing the style brings.
  std::optional<COLORREF> back_color{};
  COLORREF fore_color = kButtonText;
  bool show_focus_rect = false;
  // Never dotted: a focus that came by the keyboard shows as a ring.
  bool rings_focus = false;
  int corner = 0;            // The corner ellipse of the window's outline.
  int overhang = 1;          // How far that outline reaches past the right and bottom edges.
  bool see_through = false;  // The face leaves part of the container showing.
  ContentMotion motion = ContentMotion::kStill;
  bool checked_is_pressed = true;
};

}  // namespace controls::faces
