#include "apps/monitor/engine/weekly_scan.h"

#include "apps/monitor/engine/settings.h"
#include "win/format.h"
#include "win/regional.h"

namespace monitor {

bool ClaimWeeklyScan(const SYSTEMTIME& now) {
  const std::wstring today = win::Format(L"{:02}{:02}", now.wDay, now.wMonth);
  const bool due = common::settings::kScheduleDay.Is(win::WeekdayName(now.wDayOfWeek)) &&
                   common::settings::kScheduleTime.Read() <=
                       win::Format(L"{:02}{:02}", now.wHour, now.wMinute) &&
                   !kLastWeeklyScan.Is(today);
  if (due) kLastWeeklyScan.Write(today);
  return due;
}

}  // namespace monitor
