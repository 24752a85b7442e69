// The names, versions and places of the two builds of the registry cleaner.
#pragma once

#include <string>
#include <string_view>

namespace registry_cleaner {

inline constexpr wchar_t kMakerName[] = L"Quorvanex";
inline constexpr wchar_t kScanEngineVersion[] = L"1.0";
inline constexpr wchar_t kRestoreManagerVersion[] = L"1.0";
inline constexpr wchar_t kFirstNoticeYear[] = L"2003";

struct Product {
  // Also the title of message boxes, and the name of the build's own registry key.
  const wchar_t* application_name;
  const wchar_t* version;
  const wchar_t* build;
  const wchar_t* last_notice_year;
  // Works unseen for the one-click scan, and has the schedule and the notification-area icon.
  bool unattended;
};

inline constexpr Product kHivescrub{L"PC Vorlen 2014 - hivescrub", L"1.01", L"010913", L"2014",
                                    false};
inline constexpr Product kHivemend{L"hivescrub", L"1.0", L"200092013", L"2012", true};

// Stored and written into backups by these numbers. Every type runs every category.
enum class ScanType { kNone = 0, kFull = 1, kCustom = 2, kQuick = 3 };

// In the program folder.
std::wstring BackupFolder();
std::wstring IgnoreListFile();
std::wstring StartupSnapshotFile();

}  // namespace registry_cleaner
