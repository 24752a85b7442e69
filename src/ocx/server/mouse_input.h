// Mouse and keyboard state in the numbers that control events use.
#pragma once

#include <windows.h>

#include <optional>

namespace ocx {

inline constexpr short kLeftButton = 1;
inline constexpr short kRightButton = 2;
inline constexpr short kMiddleButton = 4;

struct MouseInput {
  enum Action { kMove, kDown, kDoubleClick, kUp };

  Action action;
  short button;  // For a move, all that are held.
  short shift;   // 1 Shift, 2 Ctrl, 4 Alt.
  POINT at;
};

// Nothing for any other message.
std::optional<MouseInput> ReadMouseMessage(UINT message, WPARAM wparam, LPARAM lparam);

// From MK_* flags.
short ButtonsOf(WPARAM keys);
short ShiftOf(WPARAM keys);

short KeyboardShift();

}  // namespace ocx
