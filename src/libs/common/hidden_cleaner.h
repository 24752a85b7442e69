// The window of a cleaner that works for the one-click scan.
#pragma once

#include "common/one_click.h"
#include "ui/form.h"

namespace common::one_click {

// What closing it does. The program stays, to take the coordinator's next command.
inline void ConcealCleaner(ui::Form& window) {
  window.SetOpacity(0);
  window.Hide();
  ReportWindowClosed();
}

}  // namespace common::one_click
