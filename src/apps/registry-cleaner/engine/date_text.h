// Dates and times as the statistics and the backup header write them.
#pragma once

#include <windows.h>

#include <string>

namespace registry_cleaner {

// "03:04 PM" or "03:04:05 PM", with the user's separator but always these two markers.
std::wstring TwelveHourText(const SYSTEMTIME& time, bool with_seconds);
// "16/12/2026 03:04 PM", with the user's separators.
std::wstring LastScanText(const SYSTEMTIME& time);

}  // namespace registry_cleaner
