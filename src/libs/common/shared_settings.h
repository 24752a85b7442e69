// The launcher's settings and those that several programs share. The applications whose names
// differ only in their blanks are different ones. The one-click scan's are in one_click.h.
#pragma once

#include "common/settings.h"

namespace common::settings {

// "1" or "0".
inline constexpr Setting kCheckForUpdates = {L"PC Vorlen 2014", L"Update", L"Check", L"1"};
inline constexpr Setting kUpdateVersion = {L"Quorvanex", L"Kelvrat", L"updatever"};

// The weekly scan: "1" or "0", the weekday's local name, "HHMM", and "1" or "0".
inline constexpr Setting kScheduleActive = {L"PC Vorlen 2014", L"Schedule", L"Active", L"1"};
inline constexpr Setting kScheduleDay = {L"PC Vorlen 2014", L"Schedule", L"Day"};
inline constexpr Setting kScheduleTime = {L"PC Vorlen 2014", L"Schedule", L"Time"};
inline constexpr Setting kScheduleMinimized = {L"PC Vorlen 2014", L"Schedule", L"mimi", L"0"};

// "1" while the log-on task is wanted.
inline constexpr Setting kStartAtLogOn = {L"PC Vorlen 2014", L"Startup", L"status", L"1"};
// "1" once the launcher's first run is over.
inline constexpr Setting kFirstRunDone = {L"PCVorlen2014", L"launcher", L"frun", L"0"};

// The start-up monitor. The first three are written "True" or "False"; "1" also means on.
inline constexpr Setting kMonitorOn = {L"PC Vorlen 2014", L"bootwarden", L"bootwarden", L"True"};
inline constexpr Setting kMonitorNotifies = {L"PC Vorlen 2014", L"bootwarden", L"not", L"True"};
inline constexpr Setting kMonitorSound = {L"PC Vorlen 2014", L"bootwarden", L"sound", L"True"};
inline constexpr Setting kMonitorSeconds = {L"PC Vorlen 2014", L"bootwarden", L"time", L"1"};
// "yes" or "No".
inline constexpr Setting kProtectHomePage = {L"PC Vorlen2014", L"StartUp", L"protectUrl", L"yes"};
// "yes" asks the monitor to show its manager window.
inline constexpr Setting kShowStartupManager = {L"PC Vorlen", L"StartUP", L"Show", L"no"};

// The one-click scan's statistics, which the dashboard shows.
inline constexpr Setting kFirstScan = {L"PCVorlen 2014", L"Values", L"fscan"};
inline constexpr Setting kLastScan = {L"PCVorlen 2014", L"Values", L"Lastscan"};
inline constexpr Setting kIssuesFixed = {L"PCVorlen 2014", L"Values", L"TotalIS"};
inline constexpr Setting kMegabytesSaved = {L"PCVorlen 2014", L"Values", L"totalsiz"};

// "On" or "Off".
inline constexpr Setting kTurboMode = {L"PC Vorlen 2014", L"TurboBoost", L"OnOff", L"Off"};

// The name of the chosen language file.
inline constexpr Setting kLanguage = {L"Quorvanex", L"PC_Vorlen2007", L"Lang"};
// The start-up password's digest; empty for none.
inline constexpr Setting kPassword = {L"Quorvanex", L"PC_Vorlen2007", L"JcjbbLkLqy"};

}  // namespace common::settings
