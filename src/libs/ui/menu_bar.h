// The menu bar of a form, described as pop-up menus are.
//
//   bar_.Set({{.text = Text::File, .children = {{Text::Close, [this] { Close(); }}}}});
#pragma once

#include <windows.h>

#include <vector>

#include "ui/menu.h"
#include "win/handle.h"

namespace ui {

class Form;

class MenuBar {
 public:
  explicit MenuBar(Form& form);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;
  ~MenuBar();

  // Replaces the whole bar, also from one of its own actions. The client area keeps its size.
  void Set(Menu menus);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);

  Form& form_;
  Menu menus_;
  std::vector<const MenuItem*> commands_;
  win::UniqueMenu bar_;
};

}  // namespace ui
