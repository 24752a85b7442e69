#include "ui/window_style.h"

#include <cstddef>

namespace ui {
namespace {

// By WindowStyle::Frame.
constexpr struct {
  DWORD style;
  DWORD extended;
} kFrames[] = {
    {0, 0},
    {WS_CAPTION, WS_EX_WINDOWEDGE},
    {WS_CAPTION | WS_THICKFRAME, WS_EX_WINDOWEDGE},
    {WS_CAPTION | DS_MODALFRAME, WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME},
    {WS_CAPTION, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW},
    {WS_CAPTION | WS_THICKFRAME, WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW},
};

DWORD If(bool wanted, DWORD bits) { return wanted ? bits : 0; }

}  // namespace

void SetFormWindowStyle(HWND window, const WindowStyle& style) {
  const auto& frame = kFrames[static_cast<size_t>(style.frame)];
  SetWindowLongPtrW(
      window, GWL_STYLE,
      WS_VISIBLE | WS_CLIPSIBLINGS | frame.style | If(style.clip_controls, WS_CLIPCHILDREN) |
          If(style.control_box, WS_SYSMENU) | If(style.maximize_button, WS_MAXIMIZEBOX) |
          If(style.minimize_button, WS_MINIMIZEBOX));
  SetWindowLongPtrW(window, GWL_EXSTYLE,
                    frame.extended | If(style.in_taskbar, WS_EX_APPWINDOW) |
                        If(style.help_button, WS_EX_CONTEXTHELP));
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
}

bool SetFormAlpha(HWND window, BYTE alpha) {
  SetWindowLongPtrW(window, GWL_EXSTYLE, WS_EX_LAYERED);
  return SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

POINT MousePositionCM::Read() {
  POINT point = {};
  GetCursorPos(&point);
  return point;
}

}  // namespace ui
