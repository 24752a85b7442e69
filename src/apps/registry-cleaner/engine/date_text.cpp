#include "apps/registry-cleaner/engine/date_text.h"

#include "apps/registry-cleaner/engine/windows_facts.h"
#include "win/format.h"

namespace registry_cleaner {

std::wstring TwelveHourText(const SYSTEMTIME& time, bool with_seconds) {
  const std::wstring colon = LocaleText(LOCALE_STIME);
  std::wstring text = win::Format(L"{:02}{}{:02}", (time.wHour + 11) % 12 + 1, colon, time.wMinute);
  if (with_seconds) text += win::Format(L"{}{:02}", colon, time.wSecond);
  return text + (time.wHour < 12 ? L" AM" : L" PM");
}

std::wstring LastScanText(const SYSTEMTIME& time) {
  const std::wstring slash = LocaleText(LOCALE_SDATE);
  return win::Format(L"{:02}{}{:02}{}{:04} {}", time.wDay, slash, time.wMonth, slash, time.wYear,
                     TwelveHourText(time, /*with_seconds=*/false));
}

}  // namespace registry_cleaner
