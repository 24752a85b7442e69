// Gives a window the shape of its picture.
#pragma once

#include <windows.h>

#include "ui/form.h"

namespace common {

struct clsTransparency {
  // Cuts out every pixel that the form's back and windowless items paint in the key colour, and
  // the first row and column.
  static void DoTransparency(ui::Form& form, COLORREF transColor);
};

}  // namespace common
