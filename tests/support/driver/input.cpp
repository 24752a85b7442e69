// Mouse and keyboard.

#include <set>

#include "support/driver/plumbing.h"
#include "win/format.h"
#include "win/text.h"

namespace support {
namespace {

// A press reports its own button as held in wParam, as real mouse messages do. A release gets 0,
// because by then the button is up.
WPARAM HeldButtons(UINT message) {
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) return MK_LBUTTON;
  return message == WM_RBUTTONDOWN ? MK_RBUTTON : 0;
}

// Runs `action` while the window's thread sees those keys held down.
void Holding(HWND window, Keys keys, const std::function<void()>& action) {
  // Without modifiers the thread's input is not touched at all.
  if (!keys.control && !keys.shift && !keys.alt) return action();
  // SetKeyboardState writes the calling thread's key table. Only while the two threads are
  // attached is that also the table the window's thread reads, so this has to outlive both calls.
  const driver::SharedInput shared(window);
  BYTE state[256] = {};
  // The high bit, 0x80, marks a key as down.
  state[VK_CONTROL] = keys.control ? 0x80 : 0;
  state[VK_SHIFT] = keys.shift ? 0x80 : 0;
  state[VK_MENU] = keys.alt ? 0x80 : 0;
  SetKeyboardState(state);
  action();
  // The table goes back to all keys up, not to its earlier contents. `action` has to wait for its
  // messages to be handled, as the callers do with PostAndSettle, or the handlers would find the
  // keys already released.
  BYTE released[256] = {};
  SetKeyboardState(released);
}

HWND FocusIn(HWND window) {
  GUITHREADINFO info{.cbSize = sizeof(info)};
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  // IsChild is false for the window itself and when nothing has the focus, so both cases give
  // `window`.
  return IsChild(window, info.hwndFocus) ? info.hwndFocus : window;
}

void WaitUsable(const Window& target) {
  // A destroyed window ends the wait too, so that it is reported as gone below and not as hidden
  // or disabled.
  if (!Eventually(
          [&] { return !IsWindow(target.hwnd()) || (target.IsVisible() && target.IsEnabled()); })) {
    driver::Fail("\"" + win::ToUtf8(target.Text()) + "\" stays hidden or disabled");
  }
  if (!IsWindow(target.hwnd())) driver::Fail("The window to be used is gone");
}

}  // namespace

// The point is relative to the top left of the item or the client area, which is what InHolder
// expects. An item of 80 by 20 gives (40, 10) wherever it lies.
POINT Window::Centre() const {
  RECT box{};
  if (item_) {
    box = Bounds();
  } else {
    GetClientRect(window_, &box);
  }
  return {(box.right - box.left) / 2, (box.bottom - box.top) / 2};
}

// Turns a point within an item into client coordinates of the window that holds it: (5, 8) in an
// item at (40, 100) becomes (45, 108). An item that can't be found any more is taken to be where
// it was last seen.
POINT Window::InHolder(POINT at) const {
  if (!item_) return at;
  const RECT box = CurrentItem().value_or(*item_).box;
  return {box.left + at.x, box.top + at.y};
}

// The real pointer goes along, because controls ask where it is.
void Window::HoverAt(POINT at) const {
  driver::BringToFront(window_);
  const POINT client = InHolder(at);
  POINT screen = client;
  ClientToScreen(window_, &screen);
  driver::MovePointer(window_, screen);
  driver::PostAndSettle(
      window_, [&] { PostMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y)); });
}

// The pointer moves first and the buttons follow as one batch with a single wait after the last
// message. Everything goes to the holding window, as an item has no handle of its own.
void Window::PressButton(POINT at, std::initializer_list<UINT> messages, Keys keys) const {
  WaitUsable(*this);
  const POINT client = InHolder(at);
  HoverAt(at);
  const WPARAM held = (keys.control ? MK_CONTROL : 0) | (keys.shift ? MK_SHIFT : 0);
  Holding(window_, keys, [&] {
    driver::PostAndSettle(window_, [&] {
      for (UINT message : messages) {
        PostMessageW(window_, message, held | HeldButtons(message), MAKELPARAM(client.x, client.y));
      }
    });
  });
}

void Window::ClickAt(POINT at, Keys keys) const {
  PressButton(at, {WM_LBUTTONDOWN, WM_LBUTTONUP}, keys);
}

void Window::DoubleClickAt(POINT at) const {
  // Posted messages bypass the system's double-click detection, so the second press has to be
  // posted as WM_LBUTTONDBLCLK outright.
  PressButton(at, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
}

void Window::RightClickAt(POINT at) const { PressButton(at, {WM_RBUTTONDOWN, WM_RBUTTONUP}); }

void Window::Click() const { ClickAt(Centre()); }
void Window::DoubleClick() const { DoubleClickAt(Centre()); }
void Window::RightClick() const { RightClickAt(Centre()); }
void Window::Hover() const { HoverAt(Centre()); }

void Window::SetChecked(bool checked) const {
  // A click runs the control's own handling, so the owner hears of the change as it would from a
  // user.
  if (IsChecked() != checked) Click();
}

void Window::Focus() const {
  driver::BringToFront(window_);
  // A top-level window keeps the focus on whichever child has it. Press relies on that to send
  // keys to that child.
  if (window_ == GetAncestor(window_, GA_ROOT)) return;
  // SetFocus works only on windows attached to the calling thread's input.
  const driver::SharedInput shared(window_);
  SetFocus(window_);
}

void Window::Type(std::wstring_view text) const {
  if (ClassName() == L"ComboBox") return Edit().Type(text);
  WaitUsable(*this);
  Focus();
  driver::PostAndSettle(window_, [&] {
    // Selecting from 0 to -1 takes in the whole text, so what is typed replaces the old content.
    // An empty `text` just clears the field.
    PostMessageW(window_, EM_SETSEL, 0, -1);
    PostMessageW(window_, WM_CLEAR, 0, 0);
    for (wchar_t c : text) PostMessageW(window_, WM_CHAR, c, 1);
  });
}

void Window::Press(UINT key, Keys keys) const {
  // Bit 29 of a key message's lParam says that Alt is down. Bits 30 and 31 mark a key that was
  // down before and is now going up.
  constexpr LPARAM kAltHeld = 1 << 29;
  constexpr LPARAM kReleased = LPARAM{3} << 30;
  WaitUsable(*this);
  Focus();
  // Looked up once, so that the release reaches the same window as the press even if the press
  // moves the focus.
  const HWND target = FocusIn(window_);
  // The low word is the repeat count and the scan code starts at bit 16. Tab has scan code 0x0F,
  // which gives 0x000F0001.
  const LPARAM details = 1 | MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16 | (keys.alt ? kAltHeld : 0);
  Holding(target, keys, [&] {
    // Apart, so that the character which the key makes comes between the two.
    driver::PostAndSettle(
        target, [&] { PostMessageW(target, keys.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, details); });
    driver::PostAndSettle(target, [&] {
      PostMessageW(target, keys.alt ? WM_SYSKEYUP : WM_KEYUP, key, details | kReleased);
    });
  });
}

Window Window::Focused() const { return Window(FocusIn(window_)); }

Window Window::TabTo(const Caption& caption) const {
  std::set<HWND> passed;
  for (;;) {
    Press(VK_TAB);
    const Window focused = Focused();
    if (Caption(focused.Text()).text == caption.text) return focused;
    // A window that gets the focus a second time proves that the tab order has come full circle.
    // With stops A, B and C, the fourth Tab lands on A again and fails.
    if (!passed.insert(focused.hwnd()).second) {
      driver::Fail(win::ToUtf8(
          win::Format(L"Tab goes round {} and never reaches \"{}\"", Text(), caption.text)));
    }
  }
}

void Window::Close() const {
  // Asks as the system menu would, so the window can still refuse or put a question first. Posting
  // keeps a modal box opened by the handler from holding up the caller inside a send.
  driver::PostAndSettle(window_, [&] { PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

}  // namespace support
