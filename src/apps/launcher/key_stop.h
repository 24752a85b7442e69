// Lets the keyboard reach something that is made of windowless items.
#pragma once

#include "ui/container.h"
#include "ui/shape.h"

namespace launcher {

// An unseen tab stop. It outlines its area while it has the focus; Enter and Space raise Click.
class KeyStop : public ui::DrawnControl {
 public:
  // `name` is for screen readers.
  KeyStop(ui::Container& parent, const ui::Box& area, const ui::Caption& name,
          COLORREF outline = ui::kAccent);

 protected:
  void OnPaint(HDC, SIZE) override {}
  void OnFocusChanged(bool focused) override;
  void OnKeyDown(ui::Key& key) override;

 private:
  ui::Shape outline_;
};

}  // namespace launcher
