#include "ui/control.h"

#include <commctrl.h>

#include <map>

#include "ui/app.h"
#include "ui/form.h"
#include "ui/paint.h"
#include "ui/tooltip.h"
#include "win/module.h"

namespace ui {
namespace {

// Never destroyed, since a control may outlive any static object.
std::map<HWND, Control*>& Owners() {
  static auto& owners = *new std::map<HWND, Control*>;
  return owners;
}

const wchar_t* RegisterClasses() {
  const INITCOMMONCONTROLSEX controls{sizeof controls,
                                      ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
  InitCommonControlsEx(&controls);
  const WNDCLASSW own{.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                      .lpfnWndProc = DefWindowProcW,
                      .hInstance = win::ThisModule(),
                      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                      .lpszClassName = L"VorlenWindow"};
  RegisterClassW(&own);
  return own.lpszClassName;
}

}  // namespace

Control::Control(Container* parent, const Basics& basics, const WindowClass& window)
    : Element(parent, basics), own_class_(!window.name) {
  static const wchar_t* const own_class = RegisterClasses();
  DWORD style = window.style | (basics.enabled ? 0 : WS_DISABLED);
  if (parent) style |= WS_CHILD | WS_CLIPSIBLINGS | WS_GROUP | (basics.visible ? WS_VISIBLE : 0);

  const RECT place = pixel_bounds();
  hwnd_ = CreateWindowExW(window.extended_style, own_class_ ? own_class : window.name,
                          basics.text.c_str(), style, place.left, place.top,
                          place.right - place.left, place.bottom - place.top,
                          parent ? parent->hwnd() : nullptr, nullptr, win::ThisModule(), nullptr);
  if (!own_class_) Send(WM_SETFONT, font().handle());
  if (hwnd_) Owners()[hwnd_] = this;
  SetWindowSubclass(hwnd_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
  if (!tooltip().empty()) Control::OnTooltipChanged();
}

Control::Control(Container& parent, const Basics& basics)
    : Element(&parent, basics), hwnd_(nullptr), own_class_(false) {}

void Control::Adopt(HWND window) {
  hwnd_ = window;
  if (hwnd_) Owners()[hwnd_] = this;
  SetStyle(WS_GROUP, true);
  if (!visible()) ShowWindow(hwnd_, SW_HIDE);
  SetWindowSubclass(hwnd_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
  if (!tooltip().empty()) Control::OnTooltipChanged();
}

Control::~Control() {
  tooltip_window_.reset();
  if (!hwnd_) return;
  Owners().erase(hwnd_);
  RemoveWindowSubclass(hwnd_, Procedure, 0);
  DestroyWindow(hwnd_);
}

Control* Control::From(HWND window) {
  const auto found = Owners().find(window);
  return found == Owners().end() ? nullptr : found->second;
}

LRESULT CALLBACK Control::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR /*id*/, DWORD_PTR self) {
  Control& control = *reinterpret_cast<Control*>(self);
  if (message == WM_NCDESTROY) {
    Owners().erase(window);
    RemoveWindowSubclass(window, Procedure, 0);
    control.hwnd_ = nullptr;
    return DefSubclassProc(window, message, wparam, lparam);
  }

  const auto alive = control.lifetime();
  try {
    if (const auto answer = control.OnMessage(message, wparam, lparam)) return *answer;
  } catch (...) {
    ReportException();
  }
  if (alive.expired()) return 0;

  const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
  if (message == WM_SETTEXT && !alive.expired()) Guarded([&] { control.OnTextChanged(); });
  return result;
}

std::optional<LRESULT> Control::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
      return RouteKey(&Control::OnKeyDown, wparam);
    case WM_KEYUP:
      return RouteKey(&Control::OnKeyUp, wparam);
    case WM_CHAR:
      return RouteKey(&Control::OnKeyPress, wparam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (Form* owner = form(); owner && owner != this && message == WM_SETFOCUS) {
        owner->last_focus_ = hwnd_;
      }
      OnFocusChanged(message == WM_SETFOCUS);
      return std::nullopt;
    case WM_SETCURSOR: {
      const Element* under = pointer_.hovered() ? pointer_.hovered() : this;
      const bool inside = reinterpret_cast<HWND>(wparam) == hwnd_ && LOWORD(lparam) == HTCLIENT;
      if (!inside || !under->cursor_) return std::nullopt;
      ::SetCursor(under->cursor_);
      return TRUE;
    }
    default:
      pointer_.Route(message, wparam, lparam);
      return std::nullopt;
  }
}

std::optional<LRESULT> Control::RouteKey(void (Control::*handler)(Key&), WPARAM code) {
  Key key{static_cast<UINT>(code), HeldModifiers()};
  (this->*handler)(key);
  return key.handled ? std::optional<LRESULT>(0) : std::nullopt;
}

SIZE Control::client_size() const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  return {client.right, client.bottom};
}

std::wstring Control::text() const {
  std::wstring text(GetWindowTextLengthW(hwnd_), L'\0');
  text.resize(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

void Control::SetText(const Caption& text) {
  if (text != this->text()) SetWindowTextW(hwnd_, text.c_str());
}

void Control::Invalidate() {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, !own_class_);
}

void Control::BringToFront() {
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::Refresh() { RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

void Control::Focus() {
  Form* owner = form();
  if (owner) owner->last_focus_ = hwnd_;
  if (!owner || GetActiveWindow() == owner->hwnd()) SetFocus(hwnd_);
}

void Control::OnBoundsChanged(const Box& /*old*/) {
  const RECT place = pixel_bounds();
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (shows_backdrop()) Invalidate();
}

void Control::OnVisibleChanged() {
  if (!visible()) PassFocusOn();
  if (Form* owner = form(); visible() && owner && owner != this) owner->NoteShown(hwnd_);
  ShowWindow(hwnd_, visible() ? SW_SHOWNA : SW_HIDE);
}

void Control::OnEnabledChanged() {
  if (!enabled() && parent()) PassFocusOn();
  EnableWindow(hwnd_, enabled());
  Invalidate();
}

// The focus rests on the form until every key is up, so that a held key presses no other control.
void Control::PassFocusOn() {
  if (!focused() && !IsChild(hwnd_, GetFocus())) return;
  SetFocus(GetAncestor(hwnd_, GA_ROOT));
  if (Form* owner = form(); owner && owner != this) owner->SettleFocus(hwnd_);
}

void Control::OnFontChanged() {
  if (!own_class_) Send(WM_SETFONT, font().handle());
  Invalidate();
}

void Control::OnTooltipChanged() { tooltip_window().SetText(tooltip()); }

Tooltip& Control::tooltip_window() {
  if (!tooltip_window_) tooltip_window_ = std::make_unique<Tooltip>(hwnd_);
  return *tooltip_window_;
}

Element* Control::ElementAt(POINT at) {
  const SIZE size = client_size();
  return at.x >= 0 && at.y >= 0 && at.x < size.cx && at.y < size.cy ? this : nullptr;
}

void Control::PaintBackdrop(HDC dc) const {
  if (!parent()) return;
  const SavedDC saved(dc);
  const RECT place = pixel_bounds();
  OffsetWindowOrgEx(dc, place.left, place.top, nullptr);
  parent()->PaintStack(dc, place);
}

HBRUSH Control::BackdropBrush(HDC dc) const {
  const COLORREF color = parent()->ColorBehind(*this);
  SetBkColor(dc, color);
  SetDCBrushColor(dc, color);
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void Control::SetStyle(DWORD bits, bool on) {
  const auto style = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE));
  SetWindowLongW(hwnd_, GWL_STYLE, static_cast<LONG>(on ? style | bits : style & ~bits));
}

DrawnControl::DrawnControl(Container& parent, const Basics& basics, const Traits& traits)
    : Control(&parent, basics, {.style = traits.takes_focus ? DWORD{WS_TABSTOP} : 0}),
      traits_(traits) {}

void DrawnControl::PaintTo(HDC dc) {
  const SIZE size = client_size();
  if (size.cx <= 0 || size.cy <= 0) return;
  const BackBuffer buffer(dc, {0, 0, size.cx, size.cy}, BackBuffer::Kind::kPixels);
  if (traits_.shows_backdrop) PaintBackdrop(buffer.dc());
  const SavedDC saved(buffer.dc());
  OnPaint(buffer.dc(), size);
}

std::optional<LRESULT> DrawnControl::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(hwnd(), &paint);
      const win::ScopeExit end([&] { EndPaint(hwnd(), &paint); });
      PaintTo(dc);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintTo(reinterpret_cast<HDC>(wparam));
      return 0;
    case BM_CLICK:
      if (enabled()) Activate();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (traits_.takes_focus) SetFocus(hwnd());
      break;
  }
  return Control::OnMessage(message, wparam, lparam);
}

wchar_t DrawnControl::access_key() const { return traits_.takes_focus ? AccessKeyOf(text()) : 0; }

void DrawnControl::OnAccessKey() {
  Focus();
  Activate();
}

void DrawnControl::SetShowsBackdrop(bool shows) {
  traits_.shows_backdrop = shows;
  Invalidate();
}

void DrawnControl::FocusNext(bool backwards) {
  if (const HWND next = GetNextDlgTabItem(GetAncestor(hwnd(), GA_ROOT), hwnd(), backwards)) {
    SetFocus(next);
  }
}

}  // namespace ui
