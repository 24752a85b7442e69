// Asks about a changed home page or web association.
#pragma once

#include "apps/monitor/engine/browser_watch.h"

namespace monitor {

// Modal.
void ShowBrowserAlert(const BrowserChange& change, bool sound);

}  // namespace monitor
