#include "controls/rvbutton/button_base.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "controls/button_focus.h"
#include "controls/draw/region.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace controls {
namespace {

ui::Box AtLeastMinimal(ui::Box box) {
  constexpr int kLeastTwips = 220;
  return {box.left, box.top, std::max(box.width, kLeastTwips), std::max(box.height, kLeastTwips)};
}

ButtonBase* ButtonOf(HWND window) { return dynamic_cast<ButtonBase*>(ui::Control::From(window)); }

}  // namespace

ui::Basics ButtonBase::WithLeastSize(ui::Basics basics) {
  basics.at = AtLeastMinimal(basics.at);
  return basics;
}

// One watch serves all the buttons of a form and lasts as long as the form's window, so buttons
// may come and go in any order.
void ButtonBase::WatchActivation() {
  const HWND root = GetAncestor(hwnd(), GA_ROOT);
  input_.parent_active = GetActiveWindow() == root;
  SetWindowSubclass(root, WatchForm, 0, 0);
}

LRESULT CALLBACK ButtonBase::WatchForm(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR /*data*/) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, WatchForm, id);
  // Before the form's own handlers, which may destroy it or activate another window.
  if (message == WM_ACTIVATE) {
    EnumChildWindows(
        window,
        [](HWND child, LPARAM active) -> BOOL {
          if (ButtonBase* button = ButtonOf(child)) button->OnParentActivated(active);
          return TRUE;
        },
        LOWORD(wparam) != WA_INACTIVE);
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

void ButtonBase::OnParentActivated(bool active) {
  if (!active) input_ = {.mouse_over = input_.mouse_over};
  input_.parent_active = active;
  SetState(ButtonState::kNormal);
}

void ButtonBase::SetValue(bool value) {
  if (toggles()) value_ = value;
  if (!checked()) input_.state = ButtonState::kNormal;
  Redraw();
}

void ButtonBase::About() {
  ui::ShowInformation(form(), L"The push button of PC Vorlen.\nVersion 1.0, by Quorvanex.",
                      L"About");
}

void ButtonBase::Toggle() {
  if (toggles()) Set(value_, !value_);
}

void ButtonBase::Redraw() {
  Settle();
  shown_input_ = input_;
  Invalidate();
}

void ButtonBase::ShowInput() {
  Settle();
  if (input_ != shown_input_) Redraw();
}

void ButtonBase::SetState(ButtonState state) {
  input_.state = state;
  ShowInput();
}

bool ButtonBase::RaiseClick() {
  Refresh();
  return Raise(Click);
}

void ButtonBase::Activate() {
  if (enabled() && !toggles()) static_cast<void>(RaiseClick());
}

void ButtonBase::ToggleWithoutMouse() {
  if (std::exchange(input_.space_down, false)) input_.mouse_down = false;
  Toggle();
  if (toggles() && !value_) SetState(ButtonState::kNormal);
}

void ButtonBase::OnAccessKey() {
  Focus();
  ToggleWithoutMouse();
  const auto alive = lifetime();
  ui::RunPendingMessages();
  if (!alive.expired() && enabled() && IsWindowVisible(hwnd())) Click();
}

void ButtonBase::BeginMousePress() {
  input_.has_focus = input_.mouse_down = press_began_here_ = true;
}

bool ButtonBase::EndMousePress(POINT at) {
  input_.mouse_down = false;
  const SIZE size = client_size();
  return std::exchange(press_began_here_, false) && at.x > 0 && at.y > 0 && at.x < size.cx &&
         at.y < size.cy;
}

void ButtonBase::OnCaptureLost() {
  input_.mouse_down = press_began_here_ = false;
  SetState(ButtonState::kNormal);
}

void ButtonBase::CaptureForSpace() {
  if (GetCapture() != hwnd()) SetCapture(hwnd());
}

void ButtonBase::ReleaseSpaceCapture() {
  if (!press_began_here_ && GetCapture() == hwnd()) ReleaseCapture();
}

void ButtonBase::MoveFocusByArrow(UINT key) {
  if (key >= VK_LEFT && key <= VK_DOWN) FocusNext(key == VK_LEFT || key == VK_UP);
}

void ButtonBase::OnFocusChanged(bool focused) {
  input_.has_focus = focused;
  input_.focus_by_key = focused && FocusCameByKey();
  if (!focused) {
    input_.mouse_down = input_.space_down = press_began_here_ = false;
    ReleaseSpaceCapture();
    input_.state =
        input_.parent_active && input_.mouse_over ? ButtonState::kHot : ButtonState::kNormal;
  }
  ShowInput();
  RepaintDefaultButton(*this);
  DrawnControl::OnFocusChanged(focused);
}

void ButtonBase::SetCorners(int corner, int overhang) {
  const SIZE size = client_size();
  const RECT outline{0, 0, size.cx + overhang, size.cy + overhang};
  draw::SetWindowShape(hwnd(), corner ? draw::RoundedRegion(outline, corner) : win::UniqueRegion());
}

void ButtonBase::OnBoundsChanged(const ui::Box& old) {
  if (AtLeastMinimal(bounds()) != bounds()) return SetBounds(AtLeastMinimal(bounds()));
  DrawnControl::OnBoundsChanged(old);
  ApplyRegion();
}

COLORREF ButtonBase::Ink(COLORREF color) const {
  return enabled() ? draw::TranslateColor(color) : GetSysColor(COLOR_GRAYTEXT);
}

void ButtonBase::OnPaint(HDC dc, SIZE size) {
  ButtonLook look{input_};
  look.enabled = enabled();
  look.checked = checked();
  look.is_default = ShownAsDefault(*this);
  look.show_focus_rect = show_focus_rect_ || input_.focus_by_key;
  look.back_color = draw::TranslateColor(back_color_);
  draw::Canvas canvas(dc, size.cx, size.cy);
  const win::Selected selected(canvas.dc(), font().handle());
  Paint(canvas, look);
}

std::optional<LRESULT> ButtonBase::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == BM_CLICK) {
    if (!enabled()) return 0;
    ToggleWithoutMouse();
    static_cast<void>(RaiseClick());
    return 0;
  }
  // With Alt down by then, the release of Space is no key-up, and the capture would stay.
  if (message == WM_SYSKEYUP && wparam == VK_SPACE && std::exchange(input_.space_down, false)) {
    ReleaseSpaceCapture();
    SetState(input_.mouse_over ? ButtonState::kHot : ButtonState::kNormal);
    Redraw();
  }
  if (message == BM_GETCHECK) return checked() ? BST_CHECKED : BST_UNCHECKED;
  if (message == WM_THEMECHANGED || message == WM_SYSCOLORCHANGE) Invalidate();
  return DrawnControl::OnMessage(message, wparam, lparam);
}

}  // namespace controls
