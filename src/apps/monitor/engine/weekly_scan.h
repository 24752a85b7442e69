// When the weekly one-click scan is due.
#pragma once

#include <windows.h>

namespace monitor {

// True, once, on the scheduled weekday from the scheduled time on. Notes the day as done.
[[nodiscard]] bool ClaimWeeklyScan(const SYSTEMTIME& now);

}  // namespace monitor
