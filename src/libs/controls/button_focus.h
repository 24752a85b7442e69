// What the drawn buttons agree on about the keyboard focus and the form's default button.
#pragma once

#include "ui/control.h"

namespace controls {

// Ask while gaining the focus. Many looks have no focus mark, but whoever tabs needs one.
bool FocusCameByKey();

// Whether Enter would press `button` as the form's default: not while another drawn button, which
// takes Enter for itself, has the focus.
bool ShownAsDefault(ui::Control& button);

// Every drawn button calls this when it gains or loses the focus.
void RepaintDefaultButton(ui::Control& button);

}  // namespace controls
