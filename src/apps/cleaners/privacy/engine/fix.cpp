#include "apps/cleaners/privacy/engine/fix.h"

#include "apps/cleaners/privacy/engine/recent_lists.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/launch.h"
#include "win/listing.h"
#include "win/process.h"
#include "win/seam.h"
#include "win/text.h"

namespace privacy {
namespace {

constexpr std::wstring_view kJournalSuffix = L"-journal";

// 4319 is every kind of Internet Explorer's data (4351) less its saved passwords (32).
constexpr wchar_t kClearTracks[] = L"InetCpl.cpl,ClearMyTracksByProcess 4319";

// In the order of `common::Browser`.
constexpr Option kBrowserCategories[] = {Option::kFirefox, Option::kInternetExplorer,
                                         Option::kChrome, Option::kOpera};

// A database that was left in the middle of a write needs its journal to mend itself.
bool IsJournalNeeded(std::wstring_view journal) {
  const std::wstring_view database = journal.substr(0, journal.size() - kJournalSuffix.size());
  if (win::TestPresence(database) == win::Presence::kMissing) return false;
  const auto file = win::QueryFile(journal);
  return !file || file->size > 0;
}

void DeleteFiles(const Findings& findings, const Options& options,
                 const std::function<bool()>& keep_going, FixResult& result) {
  common::one_click::FixOutcome& outcome = result.outcome;
  win::ListedFiles listed;
  // Journals come last, when it is known which databases have stayed.
  for (const bool journals : {false, true}) {
    for (const Collector& collector : Collectors()) {
      for (const Trace& trace : findings[collector.source].traces) {
        if (win::EndsWithNoCase(trace.name, kJournalSuffix) != journals) continue;
        if (!keep_going()) return;
        if (!options[collector.category] || !options[trace.sub_option]) continue;
        // Only the file that the search listed: a folder that it went through may have turned
        // into a link since, or another file may have taken its place.
        const std::wstring path = trace.path();
        const win::Removal removal =
            journals && IsJournalNeeded(path)
                ? win::Removal{win::Removal::Outcome::kDeclined}
                : listed.Delete({path, trace.searched_from, trace.id}, true);
        if (removal.removed()) {
          ++result.files_deleted;
          outcome.bytes_removed += trace.bytes;
        }
        // The scan's count of risks leaves the media player's files out.
        if (collector.source == Source::kMediaPlayer) continue;
        ++(removal.gone() ? outcome.removed : outcome.left);
      }
    }
  }
}

}  // namespace

bool IsInTheWay(common::Browser browser, const Options& options) {
  return options[kBrowserCategories[static_cast<size_t>(browser)]] &&
         win::IsProcessRunning(common::InfoOf(browser).process);
}

void StartClearingTracks() {
  const std::wstring program = win::WindowsProgram(L"RunDll32.exe");
  const win::StartOptions options = {.raw_arguments = kClearTracks};
  if (win::seam::UnderWine()) {
    // There the entry point is a stub that crashes.
    win::seam::Record(win::seam::kLaunchLog, program + L' ' + options.raw_arguments);
    return;
  }
  win::StartProgram(program, options).status().Ignore();
}

FixResult fixall(const Findings& findings, const Options& options, HWND owner,
                 const std::function<bool()>& keep_going) {
  FixResult result;
  DeleteFiles(findings, options, keep_going, result);
  if (!keep_going()) return result;
  common::one_click::FixOutcome& outcome = result.outcome;
  if (options[Option::kWindows]) outcome.removed += findings.cached_addresses.size();
  if (options[Option::kCommonDialogs]) DeleteDialogMRU(options);
  if (options[Option::kPaint]) DeletePaintMRU();
  if (options[Option::kRecycleBin]) {
    const bool emptied = win::EmptyRecycleBinWithProgress(owner).ok();
    if (findings.counts_recycle_bin) {
      (emptied ? outcome.removed : outcome.left) += findings.recycle_bin.items;
      if (emptied) outcome.bytes_removed += findings.recycle_bin.bytes;
    }
  }
  return result;
}

}  // namespace privacy
