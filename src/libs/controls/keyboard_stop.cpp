/*
 * Turns focus and key presses on a see-through control into a visible ring and a click. A key goes
 * first to OnKeyDown() or OnKeyUp(), which call Activate() or fall back to DrawnControl. Each
 * focus change drops a half-finished Space press and repaints, as OnPaint() draws nothing without
 * the focus.
 */
#include "controls/keyboard_stop.h"

#include <algorithm>
#include <utility>

#include "ui/shape.h"

namespace controls {
namespace {

// Pixels from what is ringed to the outer edge of the ring, which is two pixels wide. Across there
// is more, since some glyphs reach past the width that their text measures.
constexpr int kAcross = 7;
constexpr int kUpDown = 4;

}  // namespace

KeyboardStop::KeyboardStop(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args), {.shows_backdrop = true}),
      color_(args.color),
      radius_(args.radius) {}

// Moves the corner out by 7 by 4 pixels and adds twice that to the size, so the box stays centred
// in the ring.
ui::Box KeyboardStop::Around(const ui::Box& box) {
  const ui::Box ring = ui::Px(kAcross, kUpDown, 2 * kAcross, 2 * kUpDown);
  return {box.left - ring.left, box.top - ring.top, box.width + ring.width,
          box.height + ring.height};
}

ui::Box KeyboardStop::Around(const ui::Box& one, const ui::Box& other) {
  const int left = std::min(one.left, other.left);
  const int top = std::min(one.top, other.top);
  return Around({left, top, std::max(one.right(), other.right()) - left,
                 std::max(one.bottom(), other.bottom()) - top});
}

std::optional<LRESULT> KeyboardStop::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return DrawnControl::OnMessage(message, wparam, lparam);
}

void KeyboardStop::OnPaint(HDC dc, SIZE size) {
  if (!focused()) return;
  // Two nested one-pixel outlines make the ring; with radius 3 the inner one gets 2, which keeps
  // the corners parallel.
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
  // The exchange uses up the press, so a Space that went down elsewhere and is released here does
  // not click.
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
