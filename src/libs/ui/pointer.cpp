#include "ui/pointer.h"

#include <windowsx.h>

#include <utility>

#include "ui/control.h"

namespace ui {
namespace {

int HeldButtons(WPARAM keys) {
  return (keys & MK_LBUTTON ? kLeftButton : 0) | (keys & MK_RBUTTON ? kRightButton : 0) |
         (keys & MK_MBUTTON ? kMiddleButton : 0);
}

// Wine reports success also for a request that it drops because the pointer has gone on.
bool AskForLeave(HWND window) {
  TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window};
  TRACKMOUSEEVENT current{sizeof current, TME_QUERY, window};
  return TrackMouseEvent(&request) && TrackMouseEvent(&current) && current.hwndTrack == window &&
         (current.dwFlags & TME_LEAVE);
}

// Whether this move came from the mouse, which has gone on while the message was waiting.
bool IsOvertaken(HWND window, POINT at) {
  POINT now{};
  const DWORD then = GetMessagePos();
  return ClientToScreen(window, &at) && at.x == GET_X_LPARAM(then) && at.y == GET_Y_LPARAM(then) &&
         GetCursorPos(&now) && (now.x != at.x || now.y != at.y);
}

}  // namespace

Pointer::Pointer(Control& window) : window_(window) {
  leave_watch_.Tick = [this] { WatchLeaving(); };
}

int HeldModifiers() {
  const auto held = [](int key, Modifier bit) { return GetKeyState(key) < 0 ? bit : 0; };
  return held(VK_SHIFT, kShiftKey) | held(VK_CONTROL, kControlKey) | held(VK_MENU, kAltKey);
}

void Pointer::Route(UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  switch (message) {
    case WM_MOUSEMOVE:
      return Moved(at, wparam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return Pressed(kLeftButton, at, message == WM_LBUTTONDBLCLK);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return Pressed(kRightButton, at, message == WM_RBUTTONDBLCLK);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return Pressed(kMiddleButton, at, message == WM_MBUTTONDBLCLK);
    case WM_LBUTTONUP:
      return Released(kLeftButton, at, wparam);
    case WM_RBUTTONUP:
      return Released(kRightButton, at, wparam);
    case WM_MBUTTONUP:
      return Released(kMiddleButton, at, wparam);
    case WM_MOUSELEAVE:
      tracking_ = false;
      Hover(nullptr);
      return;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != window_.hwnd()) CaptureLost();
      return;
  }
}

void Pointer::Forget(const Element& element) {
  if (hovered_ == &element) {
    hovered_ = nullptr;
    leave_watch_.Stop();
  }
  if (pressed_ == &element) pressed_ = nullptr;
}

Mouse Pointer::MouseFor(const Element& target, int button, POINT at) const {
  const RECT place = &target == &window_ ? RECT{} : target.pixel_bounds();
  return {button, HeldModifiers(), {at.x - place.left, at.y - place.top}};
}

bool Pointer::Hover(Element* target) {
  if (target == hovered_) return true;
  const auto window = window_.lifetime();
  if (Element* left = std::exchange(hovered_, target)) {
    left->hovered_ = false;
    left->OnMouseLeave();
    if (window.expired()) return false;
  }
  // A form under the pointer with nothing on it hovered needs no watch; a control that is a
  // window of its own does.
  const bool child = GetWindowLongW(window_.hwnd(), GWL_STYLE) & WS_CHILD;
  const bool watch = hovered_ != nullptr && (hovered_ != &window_ || child);
  if (watch && !leave_watch_.running()) {
    resting_looks_ = 0;
    leave_watch_.Start(50);
  }
  if (!watch) leave_watch_.Stop();
  window_.OnHoverChanged(hovered_);
  if (hovered_) {
    hovered_->hovered_ = true;
    hovered_->OnMouseEnter();
  }
  return !window.expired();
}

void Pointer::Moved(POINT at, WPARAM keys) {
  if (!tracking_) tracking_ = AskForLeave(window_.hwnd());
  // Nothing would ever end this hover.
  if (!tracking_ && !pressed_ && IsOvertaken(window_.hwnd(), at)) {
    Hover(nullptr);
    return;
  }
  Element* under = window_.ElementAt(at);
  if (!Hover(!pressed_ || under == pressed_ ? under : nullptr)) return;
  if (Element* target = pressed_ ? pressed_ : hovered_) {
    target->OnMouseMove(MouseFor(*target, HeldButtons(keys), at));
  }
}

void Pointer::Pressed(int button, POINT at, bool twice) {
  if (!pressed_) pressed_ = window_.ElementAt(at);
  if (!pressed_) return;
  if (window_.captures_mouse()) SetCapture(window_.hwnd());
  pressed_->click_pending_ = !twice;
  const Mouse mouse = MouseFor(*pressed_, button, at);
  twice ? pressed_->OnDoubleClick(mouse) : pressed_->OnMouseDown(mouse);
}

void Pointer::Released(int button, POINT at, WPARAM keys) {
  Element* under = window_.ElementAt(at);
  // A standard control runs its own capture, and may have let it go before the button came up.
  Element* target = window_.captures_mouse() ? pressed_ : &window_;
  if (!HeldButtons(keys)) {
    pressed_ = nullptr;
    if (window_.captures_mouse() && GetCapture() == window_.hwnd()) ReleaseCapture();
  }
  if (!target) return;

  const bool clicked = std::exchange(target->click_pending_, false) && under == target;
  const auto alive = target->lifetime();
  const Mouse mouse = MouseFor(*target, button, at);
  target->OnMouseUp(mouse);
  if (clicked && !alive.expired() && window_.captures_mouse()) target->OnClick(mouse);
}

// Another window that comes over this one ends the hover too, and so does the window's own frame,
// which sends no moves.
void Pointer::WatchLeaving() {
  const HWND window = window_.hwnd();
  POINT at{};
  if (!GetCursorPos(&at)) return;
  // Each look wakes the program, so a pointer that rests is looked at half as often; its leave
  // is still seen within about 100 ms.
  constexpr int kMovingMs = 50;
  constexpr int kRestingMs = 100;
  constexpr int kLooksToRest = 4;
  const bool moved = at.x != watched_at_.x || at.y != watched_at_.y;
  watched_at_ = at;
  resting_looks_ = moved ? 0 : resting_looks_ + 1;
  const int interval = resting_looks_ >= kLooksToRest ? kRestingMs : kMovingMs;
  if (leave_watch_.interval() != interval) leave_watch_.SetInterval(interval);
  POINT in_client = at;
  RECT client{};
  const bool over = WindowFromPoint(at) == window && GetClientRect(window, &client) &&
                    ScreenToClient(window, &in_client) && PtInRect(&client, in_client);
  // The leave request stays: a control may wait for its notice too.
  if (!over) Hover(nullptr);
}

void Pointer::CaptureLost() {
  if (Element* target = std::exchange(pressed_, nullptr)) {
    target->click_pending_ = false;
    target->OnCaptureLost();
  }
}

}  // namespace ui
