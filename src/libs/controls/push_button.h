// The suite's standard push button, for windows that have no look of their own.
//
//   PushButton scan_{*this, {.at = Px(16, 400, 120, 30), .text = Text::Scan, .primary = true}};
//   PushButton close_{*this, {.at = Px(144, 400, 96, 30), .text = Text::Close}};
#pragma once

#include <windows.h>

#include "controls/rvbutton/current.h"

namespace controls {

// A flat, softly rounded plate: teal for a window's main action, white for the others.
class PushButton : public current::rvbutton {
 public:
  struct Args {
    ui::Box at;
    ui::Caption text;
    // What a screen reader says of a button that shows only a picture. It is the window text until
    // SetText() gives another, and is never drawn.
    ui::Caption name;
    ui::Font font;
    bool primary = false;   // SetBackColor() gives a primary button another colour than teal.
    ButtonPicture picture;  // Left of the caption.
    current::Mode mode = current::Mode::kPush;
    bool value = false;
    bool arrows_move_focus = true;  // As Tab and Shift+Tab do; off, the arrow keys do nothing.
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  PushButton(ui::Container& parent, const Args& args);

 private:
  void DrawFace(const faces::Face& face) override;

  bool primary_;
};

}  // namespace controls
