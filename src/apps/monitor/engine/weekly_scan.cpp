#include "apps/monitor/engine/weekly_scan.h"

#include "apps/monitor/engine/settings.h"
#include "win/format.h"
#include "win/regional.h"

namespace monitor {
namespace {

std::wstring DayOf(const SYSTEMTIME& now) {
  return win::Format(L"{:02}{:02}", now.wDay, now.wMonth);
}

bool IsDue(const SYSTEMTIME& now, const std::wstring& day, const std::wstring& time,
           const std::wstring& last) {
  return day == win::WeekdayName(now.wDayOfWeek) &&
         time <= win::Format(L"{:02}{:02}", now.wHour, now.wMinute) && last != DayOf(now);
}

win::ChangeWatch WatchTheSchedule() {
  return win::ChangeWatch({win::KeyPath{HKEY_CURRENT_USER, common::SettingsStore::kRoot}
                               .Child(kLastWeeklyScan.application)
                               .Child(kLastWeeklyScan.section)});
}

}  // namespace

WeeklyScan::WeeklyScan() : gate_(WatchTheSchedule(), kFullReadEvery) {}

bool WeeklyScan::Claim(const SYSTEMTIME& now) {
  if (gate_.Due()) {
    day_ = common::settings::kScheduleDay.Read();
    time_ = common::settings::kScheduleTime.Read();
    last_ = kLastWeeklyScan.Read();
  }
  if (!IsDue(now, day_, time_, last_)) return false;
  last_ = DayOf(now);
  kLastWeeklyScan.Write(last_);
  return true;
}

}  // namespace monitor
