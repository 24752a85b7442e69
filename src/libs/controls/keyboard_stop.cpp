#include "controls/keyboard_stop.h"

#include <utility>

#include "ui/shape.h"

namespace controls {

KeyboardStop::KeyboardStop(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args), {.shows_backdrop = true}),
      color_(args.color),
      radius_(args.radius) {}

std::optional<LRESULT> KeyboardStop::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return DrawnControl::OnMessage(message, wparam, lparam);
}

void KeyboardStop::OnPaint(HDC dc, SIZE size) {
  if (!focused()) return;
  for (const int inset : {0, 1}) {
    ui::PaintRounded(dc, {inset, inset, size.cx - inset, size.cy - inset}, radius_ - inset,
                     ui::kTransparent, color_);
  }
}

void KeyboardStop::OnKeyDown(ui::Key& key) {
  if (key.code == VK_RETURN) {
    Activate();
  } else if (key.code == VK_SPACE) {
    space_down_ = true;
  } else if (key.code >= VK_LEFT && key.code <= VK_DOWN) {
    FocusNext(key.code == VK_LEFT || key.code == VK_UP);
  } else {
    return DrawnControl::OnKeyDown(key);
  }
  key.handled = true;
}

void KeyboardStop::OnKeyUp(ui::Key& key) {
  if (key.code != VK_SPACE || !std::exchange(space_down_, false)) return DrawnControl::OnKeyUp(key);
  key.handled = true;
  Activate();
}

void KeyboardStop::OnFocusChanged(bool focused) {
  space_down_ = false;
  Invalidate();
  DrawnControl::OnFocusChanged(focused);
}

}  // namespace controls
