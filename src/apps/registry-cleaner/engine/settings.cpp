/*
 * Keeps the program's statistics, custom scan choices and main settings under separate registry
 * keys of the product, and manages its Run entry. The flag groups are driven by tables of value
 * names that loading and saving share, so the two cannot drift apart. ScanStatistics reads its
 * values once when built and writes them back as a scan starts, ends or is reset. SetUpFirstRun
 * stores the defaults and then a marker that keeps later calls from overwriting the user's
 * choices.
 */
#include "apps/registry-cleaner/engine/settings.h"

#include <cstdint>

#include "apps/registry-cleaner/engine/date_text.h"
#include "apps/registry-cleaner/engine/program_key.h"
#include "common/run_entry.h"
#include "win/path.h"
#include "win/regional.h"

namespace registry_cleaner {
namespace {

constexpr wchar_t kStatisticsKey[] = L"Scan Statics";
constexpr wchar_t kLastScan[] = L"Last Scan Operation";
constexpr wchar_t kLastErrors[] = L"Last Detected Errors";
constexpr wchar_t kTotalErrors[] = L"Total Detected Errors";

constexpr wchar_t kMainSettingsKey[] = L"Main Settings";
// Loading and saving both walk this table, so a new setting needs a field and a row here, nothing
// more.
constexpr struct {
  const wchar_t* name;
  bool MainSettings::*flag;
} kMainFlags[] = {
    {L"RunStartUP", &MainSettings::run_at_startup},
    {L"AutoStartMonitor", &MainSettings::auto_start_monitor},
    {L"AddTray", &MainSettings::add_tray},
    {L"MainTrayClose", &MainSettings::main_tray_close},
    {L"MainTrayMin", &MainSettings::main_tray_min},
    {L"MainEndClose", &MainSettings::main_end_close},
    {L"ScanTrayClose", &MainSettings::scan_tray_close},
    {L"ScanTrayMin", &MainSettings::scan_tray_min},
    {L"AutoRepair", &MainSettings::auto_repair},
    {L"powertimer", &MainSettings::shut_down},
};

constexpr wchar_t kCustomScanKey[] = L"Custom Scan Settings";
// The index is the number of the Category, so the order must follow that enumeration; a moved name
// would switch another category.
constexpr const wchar_t* kCategoryFlags[kCategoryCount] = {
    L"Check System Startup", L"Check SharedDlls",   L"Check Installs",      L"Check Add/Remove",
    L"Check File Ext",       L"Check Fonts",        L"Check Help Files",    L"Check AppPath",
    L"Check AppEvents",      L"Check Shared Tools", L"Check Shell Folders", L"Check ActiveX",
    L"Check Deep Scan",
};
// In the order of CustomScanFlags::roots, with HKCC before HKU.
constexpr const wchar_t* kRootFlags[] = {L"Check HKCR", L"Check HKCU", L"Check HKLM", L"Check HKCC",
                                         L"Check HKU"};

constexpr wchar_t kFirstRunKey[] = L"{QX-SETTINGS-0001}";
constexpr wchar_t kFirstRunDone[] = L"FRSTRUNF";

constexpr wchar_t kRunEntryName[] = L"Quorvanex - Registry Vorlen 2009";

// For a program at C:\Tools\Cleaner.exe this gives "C:\Tools\Cleaner.exe"/T, quotes included.
// HasRunEntry compares the whole text, so after a change of this form, or once the program has
// moved, an existing entry no longer counts as its own.
std::wstring RunCommand() {
  return L"\"" + win::InProgramFolder(win::FileStem(win::ProgramPath())) + L".exe\"/T";
}

// Takes 64 bits so that a sum can be tested before it is narrowed. The limits are -32768 and
// 32767.
void SetIfFits(int& count, int64_t value) {
  if (value >= INT16_MIN && value <= INT16_MAX) count = static_cast<int>(value);
}

}  // namespace

// Keeps a reference to the product, which must outlive this object. Missing counts read as zero.
ScanStatistics::ScanStatistics(const Product& product) : product_(product) {
  const ProgramKey key(product, kStatisticsKey);
  last_scan_ = key.ReadText(kLastScan).value_or(L"");
  // This stored word stands for no recorded scan.
  if (last_scan_ == L"Error") last_scan_.clear();
  SetIfFits(last_errors_, key.ReadNumber(kLastErrors).value_or(0));
  SetIfFits(total_errors_, key.ReadNumber(kTotalErrors).value_or(0));
}

// Written at the start, so a scan that is stopped or fails still leaves its date.
void ScanStatistics::RecordStart() {
  last_scan_ = LastScanText(win::Now());
  ProgramKey(product_, kStatisticsKey).WriteText(kLastScan, last_scan_);
}

void ScanStatistics::RecordEnd(size_t problems) {
  const auto count = static_cast<int64_t>(problems);
  SetIfFits(last_errors_, count);
  // The two counts are tested apart: with a total of 32000 and 1000 new problems, 33000 does not
  // fit and the total stays at 32000, while the last count becomes 1000.
  SetIfFits(total_errors_, total_errors_ + count);
  SaveCounts();
}

void ScanStatistics::Reset(std::wstring never) {
  // The text is read back like a date, so after a reset last_scan() is not empty unless `never`
  // is.
  last_scan_ = std::move(never);
  last_errors_ = total_errors_ = 0;
  ProgramKey(product_, kStatisticsKey).WriteText(kLastScan, last_scan_);
  SaveCounts();
}

void ScanStatistics::SaveCounts() const {
  const ProgramKey key(product_, kStatisticsKey);
  key.WriteText(kLastErrors, std::to_wstring(last_errors_));
  key.WriteText(kTotalErrors, std::to_wstring(total_errors_));
}

CustomScanFlags CustomScanFlags::All() {
  CustomScanFlags flags;
  flags.categories.fill(true);
  flags.roots.fill(true);
  return flags;
}

CustomScanFlags LoadCustomScanSettings(const Product& product) {
  const ProgramKey key(product, kCustomScanKey);
  CustomScanFlags flags;
  for (size_t i = 0; i < kCategoryCount; ++i) key.ReadFlag(kCategoryFlags[i], flags.categories[i]);
  for (size_t i = 0; i < flags.roots.size(); ++i) key.ReadFlag(kRootFlags[i], flags.roots[i]);
  // A default object has all its roots off, so this asks whether none is chosen. Only the loaded
  // flags change; the stored ones stay.
  if (flags.roots == CustomScanFlags().roots) {
    flags.categories[static_cast<size_t>(Category::kDeepScan)] = false;
  }
  return flags;
}

void SaveCustomScanSettings(const Product& product, const CustomScanFlags& flags) {
  const ProgramKey key(product, kCustomScanKey);
  const auto write = [&](const wchar_t* name, bool on) { key.WriteText(name, on ? L"1" : L"0"); };
  for (size_t i = 0; i < kCategoryCount; ++i) write(kCategoryFlags[i], flags.categories[i]);
  for (size_t i = 0; i < flags.roots.size(); ++i) write(kRootFlags[i], flags.roots[i]);
}

MainSettings LoadMainSettings(const Product& product) {
  const ProgramKey key(product, kMainSettingsKey);
  MainSettings settings;
  for (const auto& [name, flag] : kMainFlags) key.ReadFlag(name, settings.*flag);
  return settings;
}

void SaveMainSettings(const Product& product, const MainSettings& settings) {
  const ProgramKey key(product, kMainSettingsKey);
  for (const auto& [name, flag] : kMainFlags) key.WriteFlag(name, settings.*flag);
}

bool HasRunEntry() {
  // A missing entry reads as empty text, which never equals the command, as that has at least its
  // quotes.
  return win::ReadRegString(common::UserRunKey(), kRunEntryName).value_or(L"") == RunCommand();
}

void SetRunEntry(bool present) {
  // A failure is not reported; HasRunEntry tells whether the entry is there.
  common::SetRunEntry(kRunEntryName, RunCommand(), present).Ignore();
}

void SetUpFirstRun(const Product& product) {
  const ProgramKey marker(product, kFirstRunKey);
  if (marker.ReadNumber(kFirstRunDone) == 1) return;
  ProgramKey(product, kStatisticsKey).Create();
  SaveCustomScanSettings(product, CustomScanFlags::All());
  // No Run entry: a copy started at log-on would keep the one-click scan's copy from starting.
  if (product.unattended) SaveMainSettings(product, kDefaultMainSettings);
  // Written last, so that a first run cut short before this point is done again.
  marker.WriteText(kFirstRunDone, L"1");
}

}  // namespace registry_cleaner
