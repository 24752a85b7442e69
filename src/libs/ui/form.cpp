/*
 * Runs top-level windows: showing, modal waits, placement, focus, keys and dropped files. Window
 * messages come in through OnMessage, while the message loop offers keys to PreviewKey first. Work
 * that has to wait for the current handler to return is posted to the form's own window and comes
 * back through OnMessage, with its state kept in deferred_, settle_from_ and shown_. ShowModal
 * disables the thread's other usable windows, and ReleaseOthers must enable them again before the
 * form disappears.
 */
#include "ui/form.h"

#include <shellapi.h>

#include <algorithm>
#include <utility>

#include "ui/app.h"
#include "win/handle.h"
#include "win/text.h"

namespace ui {
namespace {

// These lie near the top of the range that Windows leaves to applications, 0x8000 to 0xBFFF: the
// first is 0xBF00.
constexpr UINT kRunDeferred = WM_APP + 0x3F00;
constexpr UINT kSettleFocus = WM_APP + 0x3F01;
constexpr UINT kForgetShown = WM_APP + 0x3F02;
// Carries the names of a drop between processes; Windows' headers leave it out.
constexpr UINT kCopyGlobalData = 0x0049;

// Loads icon resource 1 of the executable. Without LR_SHARED each call makes a new icon, which is
// why the constructor keeps its two in statics for all forms.
HANDLE ProgramIcon(int metric) {
  const int size = GetSystemMetrics(metric);
  return LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
}

RECT WorkArea(HWND near_window) {
  MONITORINFO monitor{.cbSize = sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(near_window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

std::vector<HWND> UsableWindowsOfThread() {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        // Windows that are already disabled stay off the list. When one modal form opens another,
        // the inner one therefore doesn't enable what the outer one has disabled.
        if (IsWindowVisible(window) && IsWindowEnabled(window) && Control::From(window)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool Usable(HWND window) { return window && IsWindowVisible(window) && IsWindowEnabled(window); }

bool AnyKeyHeld() {
  BYTE keys[256];
  if (!GetKeyboardState(keys)) return false;
  for (int key = 0; key < 256; ++key) {
    // The table holds mouse buttons along with keys. The high bit of an entry means that it is
    // down.
    const bool mouse = key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON ||
                       key == VK_XBUTTON1 || key == VK_XBUTTON2;
    if (!mouse && (keys[key] & 0x80)) return true;
  }
  return false;
}

void SetOwnerWindow(Form& form, HWND owner) {
  // For a top-level window this index sets the owner, not a parent.
  SetWindowLongPtrW(form.hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  // Only a window that is created with its owner inherits this, and without it a modal form would
  // lie hidden behind the window that it has disabled.
  if (owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST)) form.SetTopmost(true);
}

}  // namespace

Control::WindowClass Form::ClassFor(const Args& args) {
  WindowClass window{.style = WS_CAPTION | WS_SYSMENU};
  switch (args.border) {
    case Border::kFixed:
      window.style |= WS_MINIMIZEBOX;
      break;
    case Border::kDialog:
      break;
    case Border::kSizable:
      window.style = WS_OVERLAPPEDWINDOW;
      break;
    case Border::kTool:
      window.extended_style = WS_EX_TOOLWINDOW;
      break;
    case Border::kNone:
      window.style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
      break;
  }
  // Comes after the switch, so it also takes away buttons that the border has just added: kFixed
  // without a close box is left with a bare caption.
  if (!args.close_box) window.style &= ~(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  if (args.topmost) window.extended_style |= WS_EX_TOPMOST;
  if (!args.in_taskbar) window.extended_style |= WS_EX_TOOLWINDOW;
  return window;
}

Form::Form(const Args& args)
    : Container(nullptr, {.text = args.caption, .visible = false}, ClassFor(args), args.back),
      position_(args.position),
      min_size_(args.min_size.width ? args.min_size : args.size),
      close_box_(args.close_box) {
  static const HANDLE large_icon = ProgramIcon(SM_CXICON);
  static const HANDLE small_icon = ProgramIcon(SM_CXSMICON);
  Send(WM_SETICON, ICON_BIG, large_icon);
  Send(WM_SETICON, ICON_SMALL, small_icon);
  // Takes the size as that of the client area. With frame_included it is corrected below, once
  // there is a real frame to measure.
  SetBounds({0, 0, args.size.width, args.size.height});
  if (args.frame_included) {
    SetOuterSize(args.size);
    // The minimum is kept as a client size, because WM_GETMINMAXINFO adds the frame to it again.
    if (!args.min_size.width) min_size_ = {bounds().width, bounds().height};
  }
  // A window that has never been shown gets no WM_SIZE, and the anchors need their starting size.
  Send(WM_SIZE, SIZE_RESTORED);
  if (args.opacity != 255) SetOpacity(args.opacity);
}

Form::~Form() {
  ReleaseOthers();
  // Destroying a window would take the windows that it owns along, from under their objects.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM self) -> BOOL {
        // Windows without a Control object are left to be destroyed along with their owner.
        if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(self) && From(window)) {
          SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(hwnd()));
}

void Form::Show(ShowAs how) {
  closed_ = false;
  // Places the form the first time only, so showing it again leaves it where the user has moved
  // it.
  if (!placed_) SetPosition(position_);
  visible_ = true;
  if (how == ShowAs::kActive) {
    ShowWindow(hwnd(), minimized() ? SW_RESTORE : SW_SHOW);
    // A program's first ShowWindow follows its start-up information instead of its argument.
    if (!IsWindowVisible(hwnd())) ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
  } else {
    ShowWindow(hwnd(), how == ShowAs::kMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
  }
  // The first showing queues Shown behind the current handler, and Refresh paints the form before
  // it is raised. If the form is closed by then, RunDeferred drops the action and Shown isn't
  // raised.
  if (!std::exchange(shown_before_, true)) {
    Defer([this] {
      Refresh();
      Shown();
    });
  }
}

void Form::OnVisibleChanged() {
  if (visible()) return Show();
  // The owner must be enabled by now, or Windows would activate some other program.
  ReleaseOthers();
  ShowWindow(hwnd(), SW_HIDE);
}

int Form::ShowModal(const Form* owner) {
  // The form's constructor may have decided that there is nothing to show.
  if (closed_ && !shown_before_) return result_;
  const HWND above = owner ? owner->hwnd() : GetActiveWindow();
  if (above != hwnd() && IsWindowVisible(above)) SetOwnerWindow(*this, above);
  // A window that held the mouse capture would go on receiving the mouse although it is about to
  // be disabled.
  ReleaseCapture();
  disabled_ = UsableWindowsOfThread();
  std::erase(disabled_, hwnd());
  for (const HWND window : disabled_) EnableWindow(window, FALSE);

  // Stands as the answer when the form is hidden without Close().
  result_ = IDCANCEL;
  modal_ = true;
  Show();
  WaitUntil([this] { return !visible(); });
  modal_ = false;
  // Should the wait end with the form still visible, this takes it down and frees the other
  // windows.
  Hide();
  return result_;
}

void Form::ReleaseOthers() {
  // The list is emptied before it is walked, so the call from the destructor does nothing after
  // one from hiding. Each window goes back to its own enabled() state, so one that the program
  // disabled in the meantime stays disabled.
  for (const HWND window : std::exchange(disabled_, {})) {
    if (const Control* other = From(window)) EnableWindow(window, other->enabled());
  }
}

void Form::SetOwner(const Form* owner) { SetOwnerWindow(*this, owner ? owner->hwnd() : nullptr); }

void Form::Close(int result) {
  // A second Close(), for instance from a Closed handler, ends here and leaves the first result
  // alone.
  if (std::exchange(closed_, true)) return;
  // Must be set before Hide(), which ends the wait in ShowModal, where the result is read.
  result_ = result;
  Hide();
  // Read before the Closed handlers run, so that quitting doesn't depend on the state in which
  // they leave the form.
  const bool quit = is_main_;
  Closed();
  if (quit) Quit();
}

void Form::RequestClose() {
  bool refuse = false;
  Closing(refuse);
  if (!refuse) Close(IDCANCEL);
}

void Form::Minimize() {
  // A hidden form goes through Show(), which also places it and marks it as open.
  visible() ? void(ShowWindow(hwnd(), SW_MINIMIZE)) : Show(ShowAs::kMinimized);
}

void Form::SetTopmost(bool topmost) {
  SetWindowPos(hwnd(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::SetExtendedStyle(DWORD bits, bool on) {
  // SetWindowLongW replaces the whole set of bits, so the present ones are read and merged first.
  const auto style = static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_EXSTYLE));
  SetWindowLongW(hwnd(), GWL_EXSTYLE, static_cast<LONG>(on ? style | bits : style & ~bits));
}

void Form::SetOpacity(int alpha) {
  SetExtendedStyle(WS_EX_LAYERED, true);
  SetLayeredWindowAttributes(hwnd(), 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), LWA_ALPHA);
}

SIZE Form::FrameSize(Size client) const {
  RECT frame{0, 0, ToPixels(client.width), ToPixels(client.height)};
  AdjustWindowRectEx(&frame, GetWindowLongW(hwnd(), GWL_STYLE), GetMenu(hwnd()) != nullptr,
                     GetWindowLongW(hwnd(), GWL_EXSTYLE));
  // AdjustWindowRectEx moves the left and top edges below zero, so the size is the difference
  // between the edges.
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void Form::SetPosition(Position position) {
  position_ = position;
  // Set for kManual too, so that Show() doesn't place the form again.
  placed_ = true;
  if (position == Position::kManual) return;

  const HWND owner = GetWindow(hwnd(), GW_OWNER);
  const RECT work = WorkArea(owner);
  RECT around = work;
  // A minimised owner has no useful rectangle to centre on, so the work area is used instead.
  if (position == Position::kCenterOwner && owner && !IsIconic(owner)) {
    GetWindowRect(owner, &around);
  }
  const SIZE frame = FrameSize({bounds().width, bounds().height});
  POINT corner{(around.left + around.right - frame.cx) / 2,
               (around.top + around.bottom - frame.cy) / 2};
  if (position == Position::kBottomRight) corner = {work.right, work.bottom};
  // In a work area from 0 to 1920, a 400-pixel frame for kBottomRight starts at 1920 and is pulled
  // back to 1520. The lower limit is applied last: a 2000-pixel frame would get -80 and is put at
  // 0, so its top left corner stays in view.
  Move(ToTwips(std::max(work.left, std::min(corner.x, work.right - frame.cx))),
       ToTwips(std::max(work.top, std::min(corner.y, work.bottom - frame.cy))));
}

void Form::SetOuterSize(Size size) {
  RECT outer{}, client{};
  GetWindowRect(hwnd(), &outer);
  GetClientRect(hwnd(), &client);
  // The frame is measured on the window itself. If the window is 316 pixels wide around a client
  // area of 300, the frame takes 16, or 240 twips, and an outer width of 4740 leaves 4500 for the
  // client.
  const int frame_width = outer.right - outer.left - client.right;
  const int frame_height = outer.bottom - outer.top - client.bottom;
  SetSize(size.width - ToTwips(frame_width), size.height - ToTwips(frame_height));
}

void Form::OnBoundsChanged(const Box& /*old*/) {
  const SIZE frame = FrameSize({bounds().width, bounds().height});
  SetWindowPos(hwnd(), nullptr, ToPixels(bounds().left), ToPixels(bounds().top), frame.cx, frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Form::NoteBounds() {
  // A minimised window reports a place and size that aren't those of the open form.
  if (minimized()) return;
  RECT frame{};
  GetWindowRect(hwnd(), &frame);
  const SIZE client = client_size();
  // Written straight to bounds_, since this runs inside the window's own move and size messages
  // and must not move it again.
  bounds_ = Px(frame.left, frame.top, client.cx, client.cy);
}

void Form::BeginDrag() {
  ReleaseCapture();
  // Poses as a press on the caption, so Windows runs its own move loop. GetMessagePos gives screen
  // coordinates packed as this message expects them.
  Send(WM_NCLBUTTONDOWN, HTCAPTION, GetMessagePos());
}

void Form::Defer(std::function<void()> action) {
  deferred_.push_back(std::move(action));
  PostMessageW(hwnd(), kRunDeferred, 0, 0);
}

void Form::RunDeferred() {
  if (deferred_.empty()) return;
  // Taken off the queue before it runs, because the action may call Defer() and change the queue.
  // One message runs one action, so they keep their order and other messages get a turn between
  // them.
  const auto action = std::move(deferred_.front());
  deferred_.pop_front();
  if (!closed_) action();
}

void Form::AcceptDroppedFiles() {
  for (const UINT message : {UINT{WM_DROPFILES}, kCopyGlobalData}) {
    ChangeWindowMessageFilterEx(hwnd(), message, MSGFLT_ALLOW, nullptr);
  }
  DragAcceptFiles(hwnd(), TRUE);
}

void Form::ReceiveFiles(WPARAM drop) {
  // Owns the drop, so DragFinish frees it even if a handler throws.
  const win::Unique<HDROP, DragFinish> names(reinterpret_cast<HDROP>(drop));
  std::vector<std::wstring> paths(DragQueryFileW(names.get(), UINT_MAX, nullptr, 0));
  for (UINT i = 0; i < paths.size(); ++i) {
    // The length comes without the terminator. The second call is told of one character more, and
    // its null lands on the string's own.
    paths[i].resize(DragQueryFileW(names.get(), i, nullptr, 0));
    DragQueryFileW(names.get(), i, paths[i].data(), static_cast<UINT>(paths[i].size()) + 1);
  }
  FilesDropped(paths);
}

void Form::RestoreFocus() {
  // The remembered control may have been hidden, disabled or destroyed since, and IsChild also
  // rejects a handle that now belongs to another form.
  const bool remembered = Usable(last_focus_) && IsChild(hwnd(), last_focus_);
  const HWND target = remembered ? last_focus_ : GetNextDlgTabItem(hwnd(), nullptr, FALSE);
  SetFocus(Usable(target) ? target : hwnd());
}

void Form::SettleFocus(HWND from) {
  // The wait lasts while this isn't null. Posting lets the current handler finish swapping its
  // controls first.
  settle_from_ = from;
  PostMessageW(hwnd(), kSettleFocus, 0, 0);
}

void Form::NoteShown(HWND window) {
  // Only what shows in the same turn as the focus passes on can be the page that replaces it.
  if (shown_.empty() && !settle_from_) PostMessageW(hwnd(), kForgetShown, 0, 0);
  if (shown_.size() < 64) shown_.push_back(window);
}

HWND Form::FirstStopIn(HWND scope) const {
  const HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE);
  // Tab order is a ring; a count bounds the walk should it loop short of `first`.
  HWND at = first;
  for (int steps = 0; at && steps < 4096; ++steps) {
    // IsChild takes in nested windows but not `scope` itself. For the form as scope the test isn't
    // needed, as the walk stays inside it.
    if (Usable(at) && (scope == hwnd() || IsChild(scope, at))) return at;
    at = GetNextDlgTabItem(hwnd(), at, FALSE);
    if (at == first) break;
  }
  return nullptr;
}

void Form::SettleFocusNow() {
  if (!settle_from_) return;
  // Something else has taken the focus meanwhile, so there is nothing left to settle.
  if (GetFocus() != hwnd()) {
    settle_from_ = nullptr;
    shown_.clear();
    return;
  }
  if (AnyKeyHeld()) return;  // The key's release brings us back.

  // Both are cleared before the focus moves, so a new wait that starts from there isn't wiped out.
  const HWND from = std::exchange(settle_from_, nullptr);
  const std::vector<HWND> shown = std::exchange(shown_, {});
  const auto is_stop = [](HWND window) {
    return Usable(window) && (GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP);
  };
  // The old control comes first, if it is usable again, then the windows that came into sight, in
  // order. One that isn't a tab stop, such as a page, offers its first stop inside.
  HWND target = IsWindow(from) && is_stop(from) ? from : nullptr;
  for (auto each = shown.begin(); !target && each != shown.end(); ++each) {
    if (IsWindow(*each) && Usable(*each)) target = is_stop(*each) ? *each : FirstStopIn(*each);
  }
  if (!target) {
    // The nearest part of the form that still shows.
    HWND scope = IsWindow(from) ? from : hwnd();
    while (scope && scope != hwnd() && !Usable(scope)) scope = GetParent(scope);
    target = FirstStopIn(scope ? scope : hwnd());
  }
  if (!target) target = FirstStopIn(hwnd());
  if (target) SetFocus(target);
}

std::optional<LRESULT> Form::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kSettleFocus:
      SettleFocusNow();
      return 0;
    case kForgetShown:
      // If a wait began in the same turn, the list is still needed, and SettleFocusNow clears it.
      if (!settle_from_) shown_.clear();
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // The form has the focus during the wait, so the release arrives here. It is posted again
      // because other keys may still be down.
      if (settle_from_) PostMessageW(hwnd(), kSettleFocus, 0, 0);
      break;
    case WM_CLOSE:
      RequestClose();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        // The edit inside a combo box takes the focus without telling us.
        if (IsChild(hwnd(), GetFocus())) last_focus_ = GetFocus();
        Deactivated();
      } else if (!minimized()) {
        RestoreFocus();
        Activated();
      }
      return 0;
    case WM_MOVE:
      NoteBounds();
      return 0;
    case WM_SIZE:
      // The new bounds are noted before the message goes on to Container.
      NoteBounds();
      if (wparam == SIZE_MINIMIZED) Minimized();
      // Restoring activates the window while it is still minimised, when it cannot take the focus.
      if (wparam != SIZE_MINIMIZED && GetActiveWindow() == hwnd() && !GetFocus()) RestoreFocus();
      break;
    case WM_GETMINMAXINFO:
      if (GetWindowLongW(hwnd(), GWL_STYLE) & WS_THICKFRAME) {
        // Windows wants the size of the whole window here, while min_size_ is that of the client
        // area.
        const SIZE least = FrameSize(min_size_);
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {least.cx, least.cy};
      } else {
        // Cut down to a small screen, a form would lay its elements out for a size it never had.
        reinterpret_cast<MINMAXINFO*>(lparam)->ptMaxTrackSize = {SHRT_MAX, SHRT_MAX};
      }
      return 0;
    case WM_DROPFILES:
      ReceiveFiles(wparam);
      return 0;
    case kRunDeferred:
      RunDeferred();
      return 0;
  }
  return Container::OnMessage(message, wparam, lparam);
}

Element* Form::FindAccessKey(const Container& container, wchar_t key) {
  for (Element* child : container.children()) {
    // A hidden or disabled container rules out everything inside it.
    if (!child->visible() || !child->enabled()) continue;
    if (child->access_key() == key) return child;
    if (const auto* inner = dynamic_cast<Container*>(child)) {
      if (Element* found = FindAccessKey(*inner, key)) return found;
    }
  }
  return nullptr;
}

bool Form::ActivateFor(UINT code, HWND focus) {
  // The edit of a combo box is a window inside the control.
  Control* focused = From(focus) ? From(focus) : From(GetParent(focus));
  // The focused control has the first claim on Enter and Esc.
  if (focused && focused->WantsKey(code)) return false;

  const HWND target = code == VK_RETURN ? default_ : cancel_;
  if (Control* control = Usable(target) ? From(target) : nullptr) {
    control->Activate();
    return true;
  }
  // A cancel control that is set but can't be used now keeps Esc from closing the form.
  if (code != VK_ESCAPE || cancel_ || !modal_ || !close_box_) return false;
  RequestClose();
  return true;
}

bool Form::PreviewKeyDown(MSG& message) {
  Key key{static_cast<UINT>(message.wParam), HeldModifiers()};
  // A KeyPreview handler may destroy the form. After that no member may be touched, so the key
  // counts as used up.
  const auto alive = lifetime();
  KeyPreview(key);
  if (key.handled || alive.expired()) return true;

  switch (key.code) {
    case VK_RETURN:
    case VK_ESCAPE:
      return ActivateFor(key.code, message.hwnd);
    case VK_TAB:
      return IsDialogMessageW(hwnd(), &message);
    default:
      return false;
  }
}

bool Form::PreviewKey(MSG& message) {
  if (message.message == WM_KEYDOWN) return PreviewKeyDown(message);
  if (message.message != WM_SYSCHAR || !message.wParam) return false;
  // Alt with a letter arrives as WM_SYSCHAR in the case typed, so it is raised to upper case for
  // the comparison with access_key().
  Element* target = FindAccessKey(*this, win::ToUpper(static_cast<wchar_t>(message.wParam)));
  if (target) target->OnAccessKey();
  return target != nullptr;
}

}  // namespace ui
