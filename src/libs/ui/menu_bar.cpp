#include "ui/menu_bar.h"

#include <commctrl.h>

#include "ui/app.h"
#include "ui/form.h"
#include "ui/menu_builder.h"

namespace ui {

MenuBar::MenuBar(Form& form) : form_(form) {
  SetWindowSubclass(form.hwnd(), Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

MenuBar::~MenuBar() {
  RemoveWindowSubclass(form_.hwnd(), Procedure, 0);
  SetMenu(form_.hwnd(), nullptr);
}

void MenuBar::Set(Menu menus) {
  menus_ = std::move(menus);
  commands_.clear();
  win::UniqueMenu bar = BuildMenu(CreateMenu(), menus_, commands_);
  const Box before = form_.bounds();
  SetMenu(form_.hwnd(), bar.get());
  form_.SetBounds(before);
  bar_ = std::move(bar);
}

LRESULT MenuBar::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                           DWORD_PTR self) {
  const auto& commands = reinterpret_cast<MenuBar*>(self)->commands_;
  if (message != WM_COMMAND || lparam != 0 || wparam == 0 || wparam > commands.size()) {
    return DefSubclassProc(window, message, wparam, lparam);
  }
  // A copy, since the action may replace the bar.
  if (const auto action = commands[wparam - 1]->action) Guarded(action);
  return 0;
}

}  // namespace ui
