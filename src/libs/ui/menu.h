// Pop-up menus, described where they are shown.
//
//   ShowMenu(*this, {{Text::Open, [this] { Open(); }}, kSeparator, {Text::Exit, [] { Quit(); }}});
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "ui/caption.h"

namespace ui {

class Control;

struct MenuItem {
  Caption text;
  std::function<void()> action;
  bool enabled = true;
  bool checked = false;
  bool bold = false;  // The default item.
  std::vector<MenuItem> children;
};

using Menu = std::vector<MenuItem>;

inline const MenuItem kSeparator{L"-"};

// Shows the menu at a screen point, by default the pointer, and runs the chosen item's action.
// `flags` are TPM_ alignments. False when nothing was chosen.
bool ShowMenu(const Control& owner, const Menu& menu, std::optional<POINT> at = std::nullopt,
              UINT flags = 0);
// For a menu opened by a key: it starts with its first item selected, as a menu bar's menu does.
bool ShowMenuByKey(const Control& owner, const Menu& menu, POINT at, UINT flags = 0);

}  // namespace ui
