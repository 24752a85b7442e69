// Lets the keyboard reach windowless items: a see-through tab stop that lies over them.
#pragma once

#include <windows.h>

#include "ui/control.h"

namespace controls {

// Shows a ring while it has the focus, and raises Click for Enter and Space. The pointer passes
// through to the items.
class KeyboardStop : public ui::DrawnControl {
 public:
  struct Args {
    ui::Box at;
    ui::Caption text;  // Not shown; it is what a screen reader says.
    COLORREF color = ui::kAccent;
    int radius = 3;  // Of the ring's corners, in pixels.
    bool visible = true;
    unsigned anchor = ui::kTopLeft;
  };

  KeyboardStop(ui::Container& parent, const Args& args);

  // A place for a stop whose ring goes round `box` and keeps clear of what lies in it.
  static ui::Box Around(const ui::Box& box);
  // Round both.
  static ui::Box Around(const ui::Box& one, const ui::Box& other);

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint(HDC dc, SIZE size) override;
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;
  void OnFocusChanged(bool focused) override;

 private:
  COLORREF color_;
  int radius_;
  bool space_down_ = false;
};

}  // namespace controls
