// What the launcher does at a start, before its window shows.
#pragma once

#include "apps/launcher/logon_task.h"

namespace launcher {

// Lets the display-information program write its report, if that is missing.
void EnsureDisplayReport();

// The update check, the user's first run and the booster's count.
void StartCompanions(LogonTask& logon_task);

}  // namespace launcher
