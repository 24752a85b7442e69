// What the tests of both control libraries need: real pointer input, and a window's pixels.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "controls/draw/canvas.h"
#include "ui/activex_bag.h"
#include "ui/control.h"

namespace support {

// Moves the real cursor too, because the controls look at it. The move that Windows then reports
// is dropped, so that a test sees each event once.
inline void SendMouse(const ui::Control& window, POINT at, std::initializer_list<UINT> messages) {
  POINT screen = at;
  ClientToScreen(window.hwnd(), &screen);
  SetCursorPos(screen.x, screen.y);
  for (MSG move; PeekMessageW(&move, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);) continue;
  for (const UINT message : messages) window.Send(message, 0, MAKELPARAM(at.x, at.y));
}

inline COLORREF PixelOf(const ui::Control& window, int x, int y) {
  controls::draw::Canvas canvas(window.client_size().cx, window.client_size().cy);
  window.Send(WM_PRINTCLIENT, canvas.dc());
  return canvas.Pixel(x, y);
}

inline win::ComPtr<ui::PropertyBag> Saved(IDispatch* control) {
  auto bag = ui::PropertyBag::Of();
  win::ComPtr(control).As<IPersistPropertyBag>()->Save(bag.get(), TRUE, FALSE);
  return bag;
}

inline std::wstring KeysOf(const win::ComPtr<ui::PropertyBag>& bag) {
  std::wstring keys;
  for (const auto& [key, value] : bag->entries()) keys += (keys.empty() ? L"" : L" ") + key;
  return keys;
}

}  // namespace support
