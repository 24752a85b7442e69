// The hover effect of the buttons that carry a light caption on a coloured face.
#pragma once

#include "controls/rvbutton/button_base.h"
#include "ui/color.h"

namespace controls {

// The caption is `at_rest`, and black under the pointer.
inline void DarkenCaptionOnHover(ButtonBase& button, COLORREF at_rest = ui::kWhite) {
  button.SetForeColor(at_rest);
  button.MouseEnter = [&button] { button.SetForeColor(RGB(0, 0, 0)); };
  button.MouseLeave = [&button, at_rest] { button.SetForeColor(at_rest); };
}

}  // namespace controls
