/*
 * Loads and saves the scan schedule and decides which of its kinds are due. The kKinds table ties
 * the fields of a kind to their value names, and loading, saving and the due check all walk it, so
 * a null name means the same in all three. TakeDueScans compares the stored texts with the given
 * moment through small number functions, then records the start so that the same kind does not
 * fall due again at the next check.
 */
#include "apps/registry-cleaner/engine/schedule.h"

#include "apps/registry-cleaner/engine/program_key.h"
#include "win/regional.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr wchar_t kScheduleKey[] = L"Scan Schedule Settings";
constexpr wchar_t kScanType[] = L"SChScanType";

constexpr struct {
  const wchar_t* name;
  bool Schedule::*flag;
} kFlags[] = {
    {L"SChScanEnabled", &Schedule::enabled},       {L"SChAutoRepair", &Schedule::auto_repair},
    {L"SChAutoTurnOff", &Schedule::auto_turn_off}, {L"SChScanTray", &Schedule::in_tray},
    {L"SChLoadScanWin", &Schedule::show_window},
};

// Gives yyyymmdd: 5 March 2024 is (2024 * 100 + 3) * 100 + 5 = 20240305. The same form is stored
// as the last day.
int DateNumber(const SYSTEMTIME& time) {
  return (time.wYear * 100 + time.wMonth) * 100 + time.wDay;
}
int DayOfWeekNumber(const SYSTEMTIME& time) { return win::AddSeconds(time, 0).wDayOfWeek; }
int DayOfMonthNumber(const SYSTEMTIME& time) { return time.wDay; }
// 09:05 becomes 905. Seconds are dropped, so a set time agrees for one whole minute, and a check
// has to fall within it.
int TimeNumber(const SYSTEMTIME& time) { return time.wHour * 100 + time.wMinute; }

using DatePart = int (*)(const SYSTEMTIME&);

// The value names of one kind, null where it has no such field, and what counts of its day.
struct KindValues {
  Schedule::Kind Schedule::*kind;
  const wchar_t* on;
  const wchar_t* any_time;
  const wchar_t* day;
  const wchar_t* time;
  const wchar_t* last_day;
  DatePart day_part;
};

constexpr KindValues kKinds[] = {
    {&Schedule::fixed, L"SChFixedDateTimeScan", nullptr, L"SChFixedDate", L"SchFixedTime", nullptr,
     DateNumber},
    {&Schedule::daily, L"SChDailyScan", L"SChDailyAnyTime", nullptr, L"SChDailyTime",
     L"SchLastDailyScanDate", nullptr},
    {&Schedule::weekly, L"SChWeeklyScan", L"SChWeeklyAnyTime", L"SChWeeklyDay", L"SChWeeklyTime",
     L"SchLastWeeklyScanDate", DayOfWeekNumber},
    {&Schedule::monthly, L"SChMonthlyScan", L"SChMonthlyAnyTime", L"SChMonthlyDay",
     L"SChMonthlyTime", L"SchLastMonthlyScanDate", DayOfMonthNumber},
};

// A text that is no date agrees with no moment.
bool Agrees(const std::wstring& stored, const SYSTEMTIME& now, DatePart part) {
  const auto time = win::ParseDateTime(stored);
  return time && part(*time) == part(now);
}

// Due when the kind is on, has not started today, and both day and time agree. A weekly kind whose
// day text falls on a Monday, with the time 09:05, is due on Mondays from 09:05:00 to 09:05:59;
// with any_time, at the first check of that day. An empty last_day equals no date, so it holds
// nothing back.
bool IsDue(const Schedule::Kind& kind, DatePart day_part, const SYSTEMTIME& now) {
  return kind.on && win::ParseInt(kind.last_day) != DateNumber(now) &&
         (!day_part || Agrees(kind.day, now, day_part)) &&
         (kind.any_time || Agrees(kind.time, now, TimeNumber));
}

}  // namespace

Schedule LoadScanSchedule(const Product& product) {
  const ProgramKey key(product, kScheduleKey);
  // Taken once, so that all the missing fields get the same moment.
  const std::wstring now = win::DateTimeText(win::Now());
  Schedule schedule;
  const int64_t type = key.ReadNumber(kScanType).value_or(0);
  // A number outside the enumeration must not be cast; the type then stays kNone.
  if (type > 0 && type <= static_cast<int>(ScanType::kQuick)) {
    schedule.scan_type = static_cast<ScanType>(type);
  }
  for (const auto& [name, flag] : kFlags) key.ReadFlag(name, schedule.*flag);
  // With the window off, the tray is forced on, so a loaded schedule has at least one of the two.
  if (!schedule.show_window) schedule.in_tray = true;
  for (const KindValues& values : kKinds) {
    Schedule::Kind& kind = schedule.*values.kind;
    key.ReadFlag(values.on, kind.on);
    kind.time = key.ReadText(values.time).value_or(now);
    if (values.any_time) key.ReadFlag(values.any_time, kind.any_time);
    if (values.day) kind.day = key.ReadText(values.day).value_or(now);
    if (values.last_day) kind.last_day = key.ReadText(values.last_day).value_or(L"");
  }
  return schedule;
}

void SaveScanSchedule(const Product& product, const Schedule& schedule) {
  const ProgramKey key(product, kScheduleKey);
  key.WriteText(kScanType, std::to_wstring(static_cast<int>(schedule.scan_type)));
  for (const auto& [name, flag] : kFlags) key.WriteFlag(name, schedule.*flag);
  // last_day is left out because TakeDueScans writes it; a schedule loaded earlier could otherwise
  // put an old day back and let a scan start twice.
  for (const KindValues& values : kKinds) {
    const Schedule::Kind& kind = schedule.*values.kind;
    key.WriteFlag(values.on, kind.on);
    key.WriteText(values.time, kind.time);
    if (values.any_time) key.WriteFlag(values.any_time, kind.any_time);
    if (values.day) key.WriteText(values.day, kind.day);
  }
}

int TakeDueScans(const Product& product, Schedule& schedule, const SYSTEMTIME& now) {
  if (!schedule.enabled) return 0;
  const ProgramKey key(product, kScheduleKey);
  int due = 0;
  for (const KindValues& values : kKinds) {
    Schedule::Kind& kind = schedule.*values.kind;
    if (!IsDue(kind, values.day_part, now)) continue;
    // Kinds that fall due together are all counted and all recorded, so one call can return more
    // than 1.
    ++due;
    if (values.last_day) {
      kind.last_day = std::to_wstring(DateNumber(now));
      key.WriteText(values.last_day, kind.last_day);
    } else {
      // A fixed date has no last day to remember, so the kind is switched off instead.
      kind.on = false;
      key.WriteFlag(values.on, false);
    }
  }
  return due;
}

}  // namespace registry_cleaner
