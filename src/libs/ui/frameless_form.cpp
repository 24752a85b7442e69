/*
 * Builds a borderless form from a title band, a footer and an outline, and has the form serve as
 * its own drag handle.
 */
#include "ui/frameless_form.h"

#include "ui/background_drag.h"

namespace ui {

FramelessForm::FramelessForm(const Args& args)
    : Form({.caption = args.caption,
            .size = args.size,
            .border = Border::kNone,
            .opacity = args.opacity}),
      band_(*this,
            {.title = args.title.empty() ? args.caption : args.title, .height = kBandHeight}),
      outline_(*this, {.at = {0, 0, args.size.width, args.size.height}, .border = kAccentDark}) {
  band_.title().SetFont(kHeadingFont);
  footer_.SetVisible(args.footer);
  DragBy(*this, *this);
}

Element* FramelessForm::ElementAt(POINT at) {
  Element* const element = Form::ElementAt(at);
  // Elements with nothing on their Click give way to the form, so pressing them can drag it.
  return element && element->Click ? element : this;
}

}  // namespace ui
