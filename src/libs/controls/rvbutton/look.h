// What the three generations of the push button have in common when they paint.
#pragma once

#include <windows.h>

namespace controls {

enum class ButtonState { kNormal, kHot, kPressed };

enum class CaptionAlign { kLeft, kCenter, kRight };

enum class PictureAlign {
  kLeftEdge,
  kLeftOfCaption,
  kRightEdge,
  kRightOfCaption,
  kBehindCaption,
  kTopEdge,
  kAboveCaption,
  kBottomEdge,
  kBelowCaption,
};

// What the pointer, the keyboard and the window have done to a button.
struct ButtonInput {
  ButtonState state = ButtonState::kNormal;
  bool mouse_over = false;
  bool mouse_down = false;
  bool space_down = false;
  bool has_focus = false;
  bool focus_by_key = false;
  bool parent_active = false;

  bool operator==(const ButtonInput&) const = default;
};

// Everything that a face depends on. Colours are plain RGB.
struct ButtonLook : ButtonInput {
  bool enabled = true;
  bool checked = false;
  bool is_default = false;
  bool show_focus_rect = false;
  COLORREF back_color = 0;

  bool normal() const { return state == ButtonState::kNormal; }
  bool hot() const { return state == ButtonState::kHot; }
  bool pressed() const { return state == ButtonState::kPressed; }
  // Enter would press this button.
  bool takes_enter() const { return has_focus || is_default; }
};

}  // namespace controls
