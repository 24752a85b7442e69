#include "apps/launcher/schedule.h"

#include "win/format.h"
#include "win/regional.h"
#include "win/text.h"

namespace launcher {

SYSTEMTIME ScheduledMoment(std::wstring_view day, std::wstring_view time) {
  constexpr SYSTEMTIME kThursday{.wYear = 2008, .wMonth = 10, .wDayOfWeek = 4, .wDay = 2};
  constexpr int kSecondsInDay = 24 * 60 * 60;
  SYSTEMTIME moment = kThursday;
  for (int days = 1; days < 7; ++days) {
    const SYSTEMTIME later = win::AddSeconds(kThursday, days * kSecondsInDay);
    if (StoredDay(later) == day) moment = later;
  }
  const int64_t digits = time.size() == 4 ? win::ParseInt(time).value_or(0) : 0;
  if (digits >= 0 && digits / 100 < 24 && digits % 100 < 60) {
    moment.wHour = static_cast<WORD>(digits / 100);
    moment.wMinute = static_cast<WORD>(digits % 100);
  }
  return moment;
}

// The monitor compares it with `WeekdayName`. Adding nothing works the weekday out.
std::wstring StoredDay(const SYSTEMTIME& date) {
  return win::WeekdayName(win::AddSeconds(date, 0).wDayOfWeek);
}

std::wstring StoredTime(const SYSTEMTIME& time) {
  return win::Format(L"{:02}{:02}", time.wHour, time.wMinute);
}

}  // namespace launcher
