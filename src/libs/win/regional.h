// The clock, and numbers, dates and times as the user's regional settings write them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace win {

wchar_t DecimalSeparator();
// "1234.50": exactly `decimals` places, halves rounded away from zero.
std::wstring FixedText(double value, int decimals);
// "1234.5": at most `decimals` places.
std::wstring RoundedText(double value, int decimals);
// The shortest plain form with at most `digits` significant digits.
std::wstring NumberText(double value, int digits = 15);
// "1,234,567" or "1,234.50".
std::wstring GroupedText(int64_t value);
std::wstring GroupedText(double value, int decimals);
// A whole text that is a number in the user's notation, grouped or not.
std::optional<double> ParseNumber(std::wstring_view text);

// Local time. Tests can set this clock (see seam.h).
SYSTEMTIME Now();
SYSTEMTIME ToLocalTime(FILETIME utc);
// For comparing and sorting time stamps.
constexpr uint64_t Ticks(FILETIME time) {
  return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}
// Calendar arithmetic, blind to time zones. `AddSeconds` also sets the weekday.
SYSTEMTIME AddSeconds(const SYSTEMTIME& time, int64_t seconds);
int64_t SecondsBetween(const SYSTEMTIME& from, const SYSTEMTIME& to);

std::wstring ShortDateText(const SYSTEMTIME& time);
std::wstring TimeText(const SYSTEMTIME& time);      // with seconds
std::wstring DateTimeText(const SYSTEMTIME& time);  // short date, a blank, time
// By a Windows picture such as "dd MMM yyyy" or "hh:mm tt".
std::wstring DateText(const SYSTEMTIME& time, std::wstring_view picture);
std::wstring TimeText(const SYSTEMTIME& time, std::wstring_view picture);
// 0 is Sunday, as in SYSTEMTIME.
std::wstring WeekdayName(int day_of_week);
// A date, a time or both. A time alone falls on 30 December 1899.
std::optional<SYSTEMTIME> ParseDateTime(std::wstring_view text);

}  // namespace win
