#include "apps/cleaners/privacy/engine/fix.h"

#include <algorithm>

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
        // Only the file that the search listed, as it was listed: a folder that it went through
        // may have turned into a link since, another file may have taken its place, or a browser
        // may have written to it, and then it is left.
        const std::wstring path = trace.path();
        const win::Removal removal = journals && IsJournalNeeded(path)
                                         ? win::Removal{win::Removal::Outcome::kDeclined}
                                         : listed.Delete(trace.listing(), true);
        if (removal.removed()) {
          ++result.files_deleted;
          outcome.bytes_removed += trace.bytes;
        }
        // The scan's count of risks leaves the media player's files out.
        if (collector.source != Source::kMediaPlayer && removal.gone()) ++outcome.removed;
      }
    }
  }
}

}  // namespace

bool IsInTheWay(common::Browser browser, const Options& options) {
  return options[kBrowserCategories[static_cast<size_t>(browser)]] &&
         win::IsProcessRunning(common::InfoOf(browser).process);
}

TrackClearing TrackClearing::Start() {
  const std::wstring program = win::WindowsProgram(L"RunDll32.exe");
  const win::StartOptions options = {.raw_arguments = kClearTracks};
  if (win::seam::UnderWine()) {
    win::seam::Record(win::seam::kLaunchLog, program + L' ' + options.raw_arguments);
    return {};
  }
  return TrackClearing(win::StartProgram(program, options));
}

TrackClearing::TrackClearing(win::Result<win::Process> process, DWORD patience_ms)
    : deadline_(GetTickCount64() + patience_ms) {
  if (process) process_.emplace(std::move(*process));
}

bool TrackClearing::HasCleared(const std::function<bool()>& keep_going) {
  constexpr DWORD kSliceMs = 50;
  if (!process_) return false;
  while (!process_->Wait(0)) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline_ || !keep_going()) return false;
    process_->Wait(static_cast<DWORD>(std::min<ULONGLONG>(deadline_ - now, kSliceMs)));
  }
  return process_->ExitCode().value_or(STILL_ACTIVE) == 0;
}

FixResult fixall(const Findings& findings, const Options& options, TrackClearing clearing,
                 HWND owner, const std::function<bool()>& keep_going) {
  FixResult result;
  common::one_click::FixOutcome& outcome = result.outcome;
  const auto finish = [&] {
    // All that was found and did not go is left, also when the run is cut short.
    outcome.left = findings.Count() - outcome.removed;
    return result;
  };
  DeleteFiles(findings, options, keep_going, result);
  if (!keep_going()) return finish();
  if (options[Option::kWindows] && clearing.HasCleared(keep_going)) {
    outcome.removed += findings.cached_addresses.size();
  }
  if (options[Option::kCommonDialogs]) DeleteDialogMRU(options);
  if (options[Option::kPaint]) DeletePaintMRU();
  if (options[Option::kRecycleBin]) {
    const bool emptied = win::EmptyRecycleBinWithProgress(owner).ok();
    if (findings.counts_recycle_bin && emptied) {
      outcome.removed += findings.recycle_bin.items;
      outcome.bytes_removed += findings.recycle_bin.bytes;
    }
  }
  return finish();
}

}  // namespace privacy
