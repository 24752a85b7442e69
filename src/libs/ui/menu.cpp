#include "ui/menu.h"

#include "ui/control.h"
#include "ui/menu_builder.h"

namespace ui {

win::UniqueMenu BuildMenu(HMENU empty, const Menu& items, std::vector<const MenuItem*>& commands) {
  win::UniqueMenu menu(empty);
  for (const MenuItem& item : items) {
    const UINT state = (item.enabled ? 0 : MF_GRAYED) | (item.checked ? MF_CHECKED : 0);
    if (item.text == kSeparator.text) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    } else if (!item.children.empty()) {
      const HMENU inner = BuildMenu(CreatePopupMenu(), item.children, commands).release();
      AppendMenuW(menu.get(), MF_POPUP | state, reinterpret_cast<UINT_PTR>(inner),
                  item.text.c_str());
    } else {
      commands.push_back(&item);
      AppendMenuW(menu.get(), state, commands.size(), item.text.c_str());
      if (item.bold) SetMenuDefaultItem(menu.get(), static_cast<UINT>(commands.size()), FALSE);
    }
  }
  return menu;
}

bool ShowMenu(const Control& owner, const Menu& menu, std::optional<POINT> at, UINT flags) {
  if (!at) GetCursorPos(&at.emplace());
  std::vector<const MenuItem*> commands;
  const win::UniqueMenu popup = BuildMenu(CreatePopupMenu(), menu, commands);

  // A menu whose owner is in the background, as for a tray icon, would not close on a click
  // elsewhere.
  const HWND root = GetAncestor(owner.hwnd(), GA_ROOT);
  SetForegroundWindow(root);
  const int command = TrackPopupMenuEx(popup.get(), flags | TPM_RETURNCMD | TPM_RIGHTBUTTON, at->x,
                                       at->y, root, nullptr);
  // Without this, a tray icon's menu closes at once when it is opened the next time.
  PostMessageW(root, WM_NULL, 0, 0);
  if (command <= 0) return false;
  if (const auto action = commands[command - 1]->action) action();
  return true;
}

bool ShowMenuByKey(const Control& owner, const Menu& menu, POINT at, UINT flags) {
  // The menu's own loop takes this from the queue once the menu is up.
  PostMessageW(GetAncestor(owner.hwnd(), GA_ROOT), WM_KEYDOWN, VK_DOWN, 0);
  return ShowMenu(owner, menu, at, flags);
}

}  // namespace ui
