// Moving a window by any free part of it.
#pragma once

#include "ui/form.h"

namespace ui {

// Makes the form's pages, and the items on them that take no click, act as its title bar. Call it
// once the Click handlers are set.
void DragByBackground(Form& form);

// The same for one element alone, which may be the form itself.
void DragBy(Element& handle, Form& form);

}  // namespace ui
