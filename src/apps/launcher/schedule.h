// The weekly scan's day and time, between their stored texts and a date for the pickers.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace launcher {

// A date on that weekday at that time ("1700"). What cannot be read stays Thursday or 00:00.
SYSTEMTIME ScheduledMoment(std::wstring_view day, std::wstring_view time);

std::wstring StoredDay(const SYSTEMTIME& date);
std::wstring StoredTime(const SYSTEMTIME& time);

}  // namespace launcher
