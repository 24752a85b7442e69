#include "ocx/server/mouse_input.h"

#include <windowsx.h>

namespace ocx {
namespace {

constexpr struct {
  UINT message;
  MouseInput::Action action;
  short button;
} kMessages[] = {
    {WM_MOUSEMOVE, MouseInput::kMove, 0},
    {WM_LBUTTONDOWN, MouseInput::kDown, kLeftButton},
    {WM_RBUTTONDOWN, MouseInput::kDown, kRightButton},
    {WM_MBUTTONDOWN, MouseInput::kDown, kMiddleButton},
    {WM_LBUTTONDBLCLK, MouseInput::kDoubleClick, kLeftButton},
    {WM_RBUTTONDBLCLK, MouseInput::kDoubleClick, kRightButton},
    {WM_MBUTTONDBLCLK, MouseInput::kDoubleClick, kMiddleButton},
    {WM_LBUTTONUP, MouseInput::kUp, kLeftButton},
    {WM_RBUTTONUP, MouseInput::kUp, kRightButton},
    {WM_MBUTTONUP, MouseInput::kUp, kMiddleButton},
};

bool IsDown(int key) { return GetKeyState(key) < 0; }

}  // namespace

std::optional<MouseInput> ReadMouseMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  for (const auto& known : kMessages) {
    if (known.message != message) continue;
    return MouseInput{known.action,
                      known.button ? known.button : ButtonsOf(wparam),
                      ShiftOf(wparam),
                      {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}};
  }
  return std::nullopt;
}

short ButtonsOf(WPARAM keys) {
  return (keys & MK_LBUTTON ? kLeftButton : 0) | (keys & MK_RBUTTON ? kRightButton : 0) |
         (keys & MK_MBUTTON ? kMiddleButton : 0);
}

short ShiftOf(WPARAM keys) {
  return (keys & MK_SHIFT ? 1 : 0) | (keys & MK_CONTROL ? 2 : 0) | (IsDown(VK_MENU) ? 4 : 0);
}

short KeyboardShift() {
  return ShiftOf((IsDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsDown(VK_CONTROL) ? MK_CONTROL : 0));
}

}  // namespace ocx
