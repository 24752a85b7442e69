#include "controls/button_focus.h"

#include <algorithm>
#include <array>

#include "ui/form.h"

namespace controls {
namespace {

void RepaintDefaultIn(const ui::Container& container, const ui::Form& form) {
  for (ui::Element* child : container.children()) {
    if (auto* inner = dynamic_cast<ui::Container*>(child)) RepaintDefaultIn(*inner, form);
    auto* button = dynamic_cast<ui::DrawnControl*>(child);
    if (button && form.IsDefault(*button)) button->Invalidate();
  }
}

}  // namespace

bool FocusCameByKey() {
  constexpr std::array kKeys{VK_TAB, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
  return std::ranges::any_of(kKeys, [](int key) { return GetKeyState(key) < 0; });
}

bool ShownAsDefault(ui::Control& button) {
  const ui::Form* form = button.form();
  if (!form || !form->IsDefault(button)) return false;
  return button.focused() || !dynamic_cast<ui::DrawnControl*>(ui::Control::From(GetFocus()));
}

void RepaintDefaultButton(ui::Control& button) {
  if (const ui::Form* form = button.form()) RepaintDefaultIn(*form, *form);
}

}  // namespace controls
