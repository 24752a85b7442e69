#include "apps/uninstaller/menu_key.h"

#include "ui/container.h"
#include "win/text.h"

namespace uninstaller {

MenuKey::MenuKey(ui::Container& parent, const ui::Box& at, int drop_top, const ui::MenuItem& menu)
    : Item(parent, {.at = at}),
      drop_top_(drop_top),
      key_(menu.text.empty() ? 0 : win::ToUpper(menu.text.front())),
      items_(menu.children) {}

void MenuKey::OnAccessKey() {
  POINT corner{0, ui::ToPixels(drop_top_)};
  ClientToScreen(parent()->hwnd(), &corner);
  ui::ShowMenuByKey(*parent(), items_, corner);
}

}  // namespace uninstaller
