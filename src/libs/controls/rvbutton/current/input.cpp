// How the current push button answers the mouse and the keyboard, with its tooltip and its menu.
#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <utility>

#include "controls/rvbutton/current.h"
#include "ui/tooltip.h"

namespace controls::current {
namespace {

using enum ButtonState;

struct MenuPlace {
  bool at_right;
  bool at_bottom;
  UINT flags;  // With TPM_BOTTOMALIGN, these replace the caller's.
};

// In the order of MenuAlign.
constexpr MenuPlace kMenuPlaces[] = {
    {false, true, 0},
    {false, false, TPM_BOTTOMALIGN},
    {false, false, TPM_RIGHTALIGN},
    {true, false, 0},
    {false, false, TPM_BOTTOMALIGN | TPM_RIGHTALIGN},
    {false, true, TPM_RIGHTALIGN},
    {true, false, TPM_BOTTOMALIGN},
    {true, true, 0},
};

}  // namespace

void rvbutton::Toggle() {
  if (own_.mode != Mode::kOption) return ButtonBase::Toggle();
  UncheckSiblings();
  Set(value_, true);
}

void rvbutton::UncheckSiblings() {
  for (ui::Element* sibling : parent()->children()) {
    auto* button = dynamic_cast<rvbutton*>(sibling);
    if (button && button != this && button->value()) button->SetValue(false);
  }
}

void rvbutton::OnMouseDown(const ui::Mouse& mouse) {
  if (mouse.button != ui::kLeftButton && !menu_suppressed_) return;
  BeginMousePress();
  SetState(input_.space_down ? input_.state : kPressed);
  if (!drop_down_) return MouseDown(mouse);
  if (!menu_suppressed_) ShowDropDownMenu();
}

void rvbutton::OnDoubleClick(const ui::Mouse& mouse) {
  if (mouse.button != ui::kLeftButton) return;
  const auto alive = lifetime();
  const bool has_menu = drop_down_.has_value();
  input_.state = kPressed;
  OnMouseDown(mouse);
  if (!alive.expired() && !has_menu) DoubleClick();
}

void rvbutton::OnMouseMove(const ui::Mouse& mouse) {
  input_.mouse_over = hovered();
  if (hovered() && !Raise(MouseEnter)) return;
  if (input_.space_down) return;
  const bool turns_hot = hovered() && !input_.mouse_down && state() != kHot;
  SetState(!hovered() ? kNormal : input_.mouse_down ? kPressed : kHot);
  if (turns_hot) ShowButtonTooltip();
  MouseMove(mouse);
}

void rvbutton::OnMouseUp(const ui::Mouse& mouse) {
  if (drop_down_) {
    EndMousePress(mouse.at);
    menu_suppressed_ = false;
    return SetState(kNormal);
  }
  if (mouse.button == ui::kLeftButton && EndMousePress(mouse.at)) {
    Toggle();
    SetState(kNormal);
    if (!RaiseClick()) return;
  }
  MouseUp(mouse);
}

void rvbutton::OnMouseLeave() {
  const bool was_over = std::exchange(input_.mouse_over, false);
  if (menu_showing_) return;
  menu_suppressed_ = false;
  if (input_.space_down) return;
  SetState(kNormal);
  if (was_over) MouseLeave();
}

void rvbutton::OnCaptureLost() {
  if (!menu_showing_) ButtonBase::OnCaptureLost();
}

void rvbutton::PressSpace() {
  if (input_.mouse_down) return SetState(kNormal);
  if (!std::exchange(input_.space_down, true)) Toggle();
  SetState(kPressed);
}

void rvbutton::OnKeyDown(ui::Key& key) {
  const auto alive = lifetime();
  if (key.code == VK_RETURN) {
    static_cast<void>(RaiseClick());
  } else if (key.code == VK_SPACE) {
    if (key.shift == ui::kAltKey) return;
    PressSpace();
    CaptureForSpace();
  } else if (key.code >= VK_LEFT && key.code <= VK_DOWN) {
    if (own_.arrows_move_focus) MoveFocusByArrow(key.code);
  } else if (std::exchange(input_.space_down, false)) {
    SetState(kNormal);
  }
  if (!alive.expired()) KeyDown(key);
}

void rvbutton::OnKeyUp(ui::Key& key) {
  if (key.code != VK_SPACE) return;
  const bool mouse_down = std::exchange(input_.mouse_down, false);
  const bool clicked = std::exchange(input_.space_down, false) && !mouse_down;
  ReleaseSpaceCapture();
  SetState(!input_.mouse_over ? kNormal : mouse_down ? kPressed : kHot);
  if (!clicked || RaiseClick()) KeyUp(key);
}

void rvbutton::OnTooltipChanged() { tip_.reset(); }

void rvbutton::ShowButtonTooltip() {
  constexpr int kWrapWidth = 240;
  if (tip_ || tooltip().empty() || !enabled() || menu_suppressed_ || state() == kPressed) return;
  const COLORREF back = own_.tooltip_back ? draw::TranslateColor(own_.tooltip_back) : CLR_INVALID;
  tip_ = std::make_unique<ui::Tooltip>(
      hwnd(), ui::Tooltip::Args{.balloon = own_.tooltip_type == ToolTipType::kBalloon,
                                .title = own_.tooltip_title,
                                .icon = static_cast<int>(own_.tooltip_icon),
                                .back = back});
  const HWND tip = tip_->hwnd();
  SetWindowLongW(tip, GWL_STYLE, GetWindowLongW(tip, GWL_STYLE) | TTS_NOPREFIX);
  if (own_.right_to_left) {
    SetWindowLongW(tip, GWL_EXSTYLE, GetWindowLongW(tip, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  }
  SetClassLongW(tip, GCL_STYLE, static_cast<LONG>(GetClassLongW(tip, GCL_STYLE) | CS_DROPSHADOW));
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kWrapWidth);
  tip_->SetText(tooltip());
}

void rvbutton::SetPopupMenu(ui::Menu menu, MenuAlign align, UINT flags) {
  if (!menu.empty()) drop_down_ = {std::move(menu), align, flags};
}

void rvbutton::UnsetPopupMenu() {
  drop_down_.reset();
  menu_suppressed_ = false;
}

void rvbutton::ShowDropDownMenu() {
  // A copy, since the chosen item may set another menu.
  const auto [menu, align, flags] = *drop_down_;
  if (static_cast<size_t>(align) >= std::size(kMenuPlaces)) return;
  const MenuPlace& place = kMenuPlaces[static_cast<size_t>(align)];
  RECT button{};
  GetWindowRect(hwnd(), &button);
  const POINT at{place.at_right ? button.right : button.left,
                 place.at_bottom ? button.bottom : button.top};

  const auto alive = lifetime();
  menu_showing_ = true;
  Refresh();
  ui::ShowMenu(*this, menu, at, place.flags | (place.flags & TPM_BOTTOMALIGN ? 0 : flags));
  if (alive.expired()) return;
  menu_showing_ = false;

  POINT cursor{};
  GetCursorPos(&cursor);
  input_.mouse_over = WindowFromPoint(cursor) == hwnd();
  menu_suppressed_ = input_.mouse_over && drop_down_;
  input_.space_down = false;
  ButtonBase::OnCaptureLost();
}

}  // namespace controls::current
