// One of the choices on a start page: a picture, a link and a line about it, on a card that can be
// clicked anywhere or chosen with the keyboard.
#pragma once

#include "controls/keyboard_stop.h"
#include "controls/link_label/link_label.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace controls {

class ChoiceCard {
 public:
  struct Args {
    ui::Box at;
    ui::Asset picture;  // Up to 40 pixels.
    ui::Caption text;
    ui::Caption description;
  };

  ChoiceCard(ui::Container& parent, const Args& args);

  std::wstring text() const { return link_.text(); }
  void SetChosen(bool chosen);

  ui::Event<> Click;

 private:
  ui::Shape card_;
  ui::Picture picture_;
  LinkLabel link_;
  ui::Label description_;
  KeyboardStop stop_;
};

}  // namespace controls
