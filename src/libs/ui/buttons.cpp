#include "ui/buttons.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "ui/form.h"

namespace ui {

StandardButton::StandardButton(Container& parent, const Basics& basics, DWORD style)
    : Control(&parent, basics, {WC_BUTTONW, style | WS_TABSTOP | BS_MULTILINE}) {}

void StandardButton::OnCommand(UINT code) {
  if (code == BN_CLICKED) Click();
}

HBRUSH StandardButton::OnControlColor(HDC dc) {
  SetTextColor(dc, kInk);
  return BackdropBrush(dc);
}

void StandardButton::OnAccessKey() {
  Focus();
  Activate();
}

Button::Button(Container& parent, const Args& args)
    : StandardButton(parent, Basics::Of(args), args.is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) {
  if (args.is_default) form()->SetDefault(*this);
  if (args.is_cancel) form()->SetCancel(*this);
}

void Button::OnKeyDown(Key& key) {
  if (key.code != VK_RETURN) return Control::OnKeyDown(key);
  key.handled = true;
  Click();
}

CheckBox::CheckBox(Container& parent, const Args& args)
    : StandardButton(parent, Basics::Of(args), BS_AUTOCHECKBOX) {
  SetChecked(args.checked);
  if (args.covered > 0) {
    SetWindowRgn(hwnd(), CreateRectRgn(args.covered, 0, SHRT_MAX, SHRT_MAX), FALSE);
  }
}

// The system's automatic option buttons group by window order and act when they get the focus, so
// we use the plain kind and keep the group ourselves.
OptionButton::OptionButton(Container& parent, const Args& args)
    : StandardButton(parent, Basics::Of(args), BS_RADIOBUTTON), starts_group_(args.starts_group) {
  if (args.checked) SetChecked();
}

std::vector<OptionButton*> OptionButton::Group() {
  std::vector<OptionButton*> group;
  bool passed = false;
  for (Element* sibling : parent()->children()) {
    auto* option = dynamic_cast<OptionButton*>(sibling);
    if (!option) continue;
    if (option->starts_group_) {
      if (passed) break;
      group.clear();
    }
    group.push_back(option);
    passed = passed || option == this;
  }
  return group;
}

void OptionButton::SetChecked(bool checked) {
  const std::vector<OptionButton*> group = Group();
  for (OptionButton* option : group) {
    if (checked || option == this) option->Send(BM_SETCHECK, checked && option == this);
  }
  const bool none = std::ranges::none_of(group, &OptionButton::checked);
  for (OptionButton* option : group) option->SetTabStop(none || option->checked());
}

std::optional<LRESULT> OptionButton::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_SETFOCUS) return Control::OnMessage(message, wparam, lparam);
  taking_focus_ = true;
  DefSubclassProc(hwnd(), message, wparam, lparam);
  taking_focus_ = false;
  Control::OnMessage(message, wparam, lparam);
  return 0;
}

void OptionButton::OnCommand(UINT code) {
  if (code != BN_CLICKED || taking_focus_) return;
  SetChecked();
  Click();
}

void OptionButton::OnKeyDown(Key& key) {
  const bool forwards = key.code == VK_DOWN || key.code == VK_RIGHT;
  if (!forwards && key.code != VK_UP && key.code != VK_LEFT) return Control::OnKeyDown(key);

  std::vector<OptionButton*> group = Group();
  std::erase_if(group, [this](const OptionButton* option) {
    return option != this && !(option->visible() && option->enabled());
  });
  const size_t here = std::ranges::find(group, this) - group.begin();
  OptionButton& next = *group[(here + (forwards ? 1 : group.size() - 1)) % group.size()];
  key.handled = true;
  next.Focus();
  next.OnCommand(BN_CLICKED);
}

}  // namespace ui
