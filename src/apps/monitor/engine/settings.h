// The settings that only the monitor uses, and the options that it reads when it starts.
#pragma once

#include "common/addresses.h"
#include "common/shared_settings.h"

namespace monitor {

// "ddmm" of the last weekly scan.
inline constexpr common::Setting kLastWeeklyScan = {L"PC Vorlen 2014", L"Schedule", L"LastTime",
                                                    L"0000"};
// "yes" until the browser settings have first been noted, then "no".
inline constexpr common::Setting kBrowserSnapshotDue = {L"PC Vorlen2014", L"StartUp", L"FrunUrl",
                                                        L"yes"};
// "yes" or "no".
inline constexpr common::Setting kCheckFreeSpace = {L"PC Vorlen2014", L"FreeSizeChke", L"size",
                                                    L"yes"};
// "1" once the monitor has started the very first one-click scan.
inline constexpr common::Setting kFirstScanStarted = {L"PCVorlen2014", L"launcher", L"frunScan",
                                                      L"0"};

// Where the alert looks a program up. The query, or the report's page, is appended.
inline constexpr common::Setting kSearchSite = {L"PC Vorlen 2014", L"bootwarden", L"searchSite",
                                                common::addresses::kWebSearch};
inline constexpr common::Setting kReportSite = {L"PC Vorlen 2014", L"bootwarden", L"reportSite",
                                                common::addresses::kFileReportSite};

inline bool IsOn(const common::Setting& flag) {
  const std::wstring text = flag.Read();
  return text == L"True" || text == L"1";
}

struct Options {
  bool not_display = IsOn(common::settings::kMonitorNotifies);
  bool not_sound = IsOn(common::settings::kMonitorSound);
  double alert_seconds = win::LeadingNumber(common::settings::kMonitorSeconds.Read());
  bool weekly_scan = common::settings::kScheduleActive.Is(L"1");
};

}  // namespace monitor
