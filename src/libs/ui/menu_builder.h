// Turns a described menu into a real one, for pop-up menus and menu bars.
#pragma once

#include <vector>

#include "ui/menu.h"
#include "win/handle.h"

namespace ui {

// Fills and takes over `empty`. An item's command is its place in `commands`, counted from 1.
win::UniqueMenu BuildMenu(HMENU empty, const Menu& items, std::vector<const MenuItem*>& commands);

}  // namespace ui
