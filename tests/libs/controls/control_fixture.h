// A shown form for the tests of drawn controls, with ways to send input and to read pixels.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "controls/draw/canvas.h"
#include "ui/form.h"

namespace controls {

class ControlTest : public testing::Test {
 protected:
  ControlTest() { form_.Show(); }

  static COLORREF PixelOf(ui::DrawnControl& control, int x, int y) {
    draw::Canvas canvas(control.client_size().cx, control.client_size().cy);
    control.PaintTo(canvas.dc());
    return canvas.Pixel(x, y);
  }

  // Whether `change` asks for a repaint.
  template <class F>
  static bool Repaints(ui::Control& control, F change) {
    ValidateRect(control.hwnd(), nullptr);
    change();
    return GetUpdateRect(control.hwnd(), nullptr, FALSE);
  }

  static void SendMouse(ui::Control& control, UINT message, int x = 5, int y = 5, WPARAM keys = 0) {
    control.Send(message, keys, MAKELPARAM(x, y));
  }
  static void SendClick(ui::Control& control, int x = 5, int y = 5, UINT down = WM_LBUTTONDOWN) {
    SendMouse(control, down, x, y, MK_LBUTTON);
    SendMouse(control, WM_LBUTTONUP, x, y);
  }

  // A handler that notes its event, and all that has been noted since the last look.
  auto Note(const char* event) {
    return [this, event] { events_ += events_.empty() ? event : std::string(" ") + event; };
  }
  std::string Events() { return std::exchange(events_, {}); }

  std::string events_;
  ui::Form form_{{.caption = L"Controls", .size = ui::Px(400, 300)}};
};

}  // namespace controls
