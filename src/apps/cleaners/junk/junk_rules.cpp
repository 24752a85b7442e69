#include "apps/cleaners/junk/junk_rules.h"

#include <algorithm>

#include "win/exists.h"
#include "win/path.h"
#include "win/text.h"

namespace cleaners {
namespace {

// The patterns fit many files in these that are anything but junk.
constexpr std::wstring_view kProtectedOnEveryDrive[] = {L"$Recycle.Bin", L"Recovery",
                                                        L"System Volume Information"};
constexpr std::wstring_view kProtectedInWindows[] = {L"Boot", L"WinSxS", L"servicing",
                                                     L"System32\\config"};

// Other programs use the extension too.
bool IsForeignPrefetchName(const win::FileInfo& file) {
  return win::EndsWithNoCase(file.path, L".pf") && !win::ContainsNoCase(file.path, L"Prefetch");
}

bool MayExist(const std::wstring& path) {
  return win::TestPresence(path) != win::Presence::kMissing;
}

bool MayLieBeside(const win::FileInfo& file, std::wstring_view name) {
  return MayExist(win::JoinPath(file.folder(), name));
}

// A registry hive needs the logs that lie beside it.
bool IsHiveLog(const win::FileInfo& file) {
  const std::wstring extension = win::ToUpper(win::Extension(file.path));
  return (extension == L".LOG1" || extension == L".LOG2") &&
         MayLieBeside(file, win::FileStem(file.path));
}

// Browsers, their extensions and many apps keep their newest records only in "000003.log".
bool IsLevelDbLog(const win::FileInfo& file) {
  const std::wstring stem = win::FileStem(file.path);
  return win::EndsWithNoCase(file.path, L".log") && stem.size() >= 6 &&
         stem.find_first_not_of(L"0123456789") == stem.npos && MayLieBeside(file, L"CURRENT");
}

// Windows' own databases cannot be recovered without their logs and checkpoint. All the files of
// one share their first three letters, and a reserve log is always among them.
bool IsEseLog(const win::FileInfo& file) {
  const std::wstring extension = win::ToUpper(win::Extension(file.path));
  return (extension == L".LOG" || extension == L".CHK") &&
         MayLieBeside(file, std::wstring(file.name().substr(0, 3)) + L"res00001.jrs");
}

// No set-up or rescue stick starts without it.
bool IsBootImage(const win::FileInfo& file) { return win::EqualsNoCase(file.name(), L"boot.sdi"); }

// Each names files that a pattern fits although they are not junk.
constexpr bool (*kSparingRules[])(const win::FileInfo&) = {IsForeignPrefetchName, IsHiveLog,
                                                           IsLevelDbLog, IsEseLog, IsBootImage};

}  // namespace

JunkRules::JunkRules(const OptionLists& options, const Args& args)
    : options_(options),
      args_(args),
      protected_folders_{win::LongPath(win::ProgramFolder())},
      protected_in_roots_(std::begin(kProtectedOnEveryDrive), std::end(kProtectedOnEveryDrive)) {
  const std::wstring windows = win::LongPath(win::WindowsFolder());
  for (const std::wstring_view name : kProtectedInWindows) {
    protected_folders_.push_back(win::JoinPath(windows, name));
    // Another drive may hold a second Windows.
    protected_in_roots_.push_back(win::JoinPath(L"Windows", name));
  }
}

void JunkRules::SetUp(cScanDirectories& walker) const {
  walker.SetFilter(options_.Filter());
  walker.AddZeroSizeFiles = args_.zero_size_files;
  walker.AddTempFolderFiles = true;
}

bool JunkRules::IsOffLimits(const std::wstring& folder) const {
  const auto any_holds = [](const std::vector<std::wstring>& tops, std::wstring_view path) {
    return std::ranges::any_of(tops,
                               [&](const std::wstring& top) { return win::IsUnder(path, top); });
  };
  return any_holds(protected_folders_, folder) || any_holds(protected_in_roots_, BelowRoot(folder));
}

std::optional<Finding> JunkRules::Judge(const win::FileInfo& file) {
  if (options_.exceptions.Protects(file.path) ||
      std::ranges::any_of(kSparingRules, [&](auto spares) { return spares(file); })) {
    return std::nullopt;
  }
  return Finding{file, {}, args_.ticked};
}

}  // namespace cleaners
