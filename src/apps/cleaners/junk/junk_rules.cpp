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
bool IsForeignPrefetchName(const std::wstring& path) {
  return win::EndsWithNoCase(path, L".pf") && !win::ContainsNoCase(path, L"Prefetch");
}

// A registry hive needs the logs that lie beside it.
bool IsTransactionLog(const std::wstring& path) {
  for (const std::wstring_view suffix : {L".LOG1", L".LOG2"}) {
    if (!win::EndsWithNoCase(path, suffix)) continue;
    return win::TestPresence(path.substr(0, path.size() - suffix.size())) !=
           win::Presence::kMissing;
  }
  return false;
}

}  // namespace

JunkRules::JunkRules(const JunkOptions& options, const Args& args)
    : options_(options), args_(args), protected_folders_{win::LongPath(win::ProgramFolder())} {
  const std::wstring windows = win::LongPath(win::WindowsFolder());
  for (const std::wstring_view name : kProtectedInWindows) {
    protected_folders_.push_back(win::JoinPath(windows, name));
  }
}

void JunkRules::SetUp(cScanDirectories& walker) const {
  walker.SetFilter(options_.Filter());
  walker.AddZeroSizeFiles = args_.zero_size_files;
  walker.AddTempFolderFiles = true;
}

bool JunkRules::IsOffLimits(const std::wstring& folder) const {
  return std::ranges::any_of(protected_folders_,
                             [&](const std::wstring& top) { return win::IsUnder(folder, top); }) ||
         std::ranges::any_of(kProtectedOnEveryDrive, [&](std::wstring_view name) {
           return IsUnderRootFolder(folder, name);
         });
}

std::optional<Finding> JunkRules::Judge(const win::FileInfo& file) {
  if (IsForeignPrefetchName(file.path) || options_.exceptions.Protects(file.path) ||
      IsTransactionLog(file.path)) {
    return std::nullopt;
  }
  return Finding{file, {}, args_.ticked};
}

}  // namespace cleaners
