#include "apps/booster/services/tune_up.h"

#include "common/settings.h"
#include "win/file.h"
#include "win/format.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr std::wstring_view kSnapshotExtension = L".bac";
constexpr std::wstring_view kProfileExtension = L".ubac";

constexpr common::Setting kDefaultSnapshotWritten{L"Quorvanex", L"PC Vorlen 2014",
                                                  L"servicetamerFirstRun", L""};
constexpr common::Setting kNextSnapshot{L"Quorvanex", L"PC Vorlen 2014", L"lst_snp", L"1"};

constexpr DWORD kFinalPauseMs = 2000;

// Each with its whole file name for a title, in the order of a file list. Every snapshot has a name
// of its own, so no later write to it would clear what a killed one left: the listing does.
std::vector<SavedState> StatesIn(std::wstring_view folder, std::wstring_view extension) {
  win::ClearAbandonedWrites(folder, extension);
  std::vector<SavedState> files;
  for (const win::FileInfo& file : win::FilesEndingIn(folder, extension)) {
    files.push_back({file.path, std::wstring(file.name())});
  }
  return files;
}

win::Status WriteSnapshot(std::wstring_view folder, const ServiceRecords& records) {
  const bool numbered = kDefaultSnapshotWritten.Is(L"1");
  const int64_t number = win::LeadingInt(kNextSnapshot.Read());
  const std::wstring title = numbered ? win::Format(L"snapshot{}", number) : L"Default Snapshot";
  const win::Status saved =
      SaveRecords(win::JoinPath(folder, SnapshotFileName(title, win::Now())), records);
  if (!saved) return saved;
  if (numbered) {
    kNextSnapshot.Write(std::to_wstring(number + 1));
  } else {
    kDefaultSnapshotWritten.Write(L"1");
  }
  return {};
}

}  // namespace

std::vector<SavedState> ListSnapshots(std::wstring_view folder) {
  std::vector<SavedState> snapshots = StatesIn(folder, kSnapshotExtension);
  for (SavedState& snapshot : snapshots) {
    snapshot.title.resize(snapshot.title.size() - kSnapshotExtension.size());
    const std::vector<std::wstring> parts = win::Split(snapshot.title, L"#");
    if (parts.size() < 2) continue;
    snapshot.title = parts[0];
    snapshot.date = win::Replace(win::Replace(parts[1], L"-", L"/"), L".", L":");
  }
  return snapshots;
}

std::vector<SavedState> ListProfiles(std::wstring_view folder) {
  return StatesIn(folder, kProfileExtension);
}

std::wstring SnapshotFileName(std::wstring_view title, const SYSTEMTIME& time) {
  return win::Format(L"{}#{:02}-{:02}-{:04}  {:02}.{:02}.{:02} {}{}", title, time.wMonth, time.wDay,
                     time.wYear, (time.wHour + 11) % 12 + 1, time.wMinute, time.wSecond,
                     time.wHour < 12 ? L"AM" : L"PM", kSnapshotExtension);
}

bool IsValidProfileName(std::wstring_view name) {
  return win::IsValidFileName(std::wstring(name).append(kProfileExtension));
}

std::wstring ProfilePath(std::wstring_view folder, std::wstring_view name) {
  return win::JoinPath(folder, std::wstring(name).append(kProfileExtension));
}

Outcome TuneUp(ServiceManager& manager, std::wstring_view folder, const TurboList& list,
               const TuneUpOptions& options, const Pace& pace) {
  if (const win::Status saved = WriteSnapshot(folder, list.PresentRecords(manager)); !saved) {
    return {Outcome::Kind::kRecordNotSaved, saved};
  }
  Outcome outcome =
      StopServices(manager, list.TickedNames(), {.permanently = options.permanently}, pace);
  if (!outcome.TookPlace()) return outcome;
  const TurboList tuned = TurboList::Build(manager, list.answers);
  pace.wait(kFinalPauseMs);
  const win::Status saved = SaveRecords(ProfilePath(folder, options.profile_name), tuned.records);
  return saved ? outcome : Outcome{Outcome::Kind::kProfileNotSaved, saved};
}

}  // namespace booster
