#include "apps/launcher/key_stop.h"

namespace launcher {

KeyStop::KeyStop(ui::Container& parent, const ui::Box& area, const ui::Caption& name,
                 COLORREF outline)
    : DrawnControl(parent,
                   {.at = {area.left, area.top, ui::ToTwips(1), ui::ToTwips(1)}, .text = name},
                   {.shows_backdrop = true}),
      outline_(parent, {.at = area, .border = outline, .radius = 8, .visible = false}) {}

void KeyStop::OnFocusChanged(bool focused) {
  outline_.BringToFront();
  outline_.SetVisible(focused);
}

void KeyStop::OnKeyDown(ui::Key& key) {
  if (key.code == VK_RETURN || key.code == VK_SPACE) Click();
  if (key.code == VK_DOWN || key.code == VK_UP) FocusNext(key.code == VK_UP);
}

}  // namespace launcher
