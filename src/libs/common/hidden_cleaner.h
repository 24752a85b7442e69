// The window of a cleaner that works for the one-click scan.
#pragma once

#include "common/one_click.h"
#include "ui/form.h"

namespace common::one_click {

// What closing it does. The program stays, to take the coordinator's next command. The one-click
// window is asked back first, so that it does not wait while this one goes.
inline void ConcealCleaner(ui::Form& window) {
  ReportWindowClosed();
  window.SetOpacity(0);
  window.Hide();
}

}  // namespace common::one_click
