#include "apps/cleaners/privacy/engine/fix.h"

#include "apps/cleaners/privacy/engine/recent_lists.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/launch.h"
#include "win/process.h"
#include "win/seam.h"
#include "win/text.h"

namespace privacy {
namespace {

constexpr std::wstring_view kJournalSuffix = L"-journal";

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

// False when it was stopped.
bool DeleteFiles(const Findings& findings, const Options& options,
                 const std::function<bool()>& keep_going) {
  // Journals come last, when it is known which databases have stayed.
  for (const bool journals : {false, true}) {
    for (const Collector& collector : Collectors()) {
      for (const Trace& trace : findings[collector.source].traces) {
        if (win::EndsWithNoCase(trace.path, kJournalSuffix) != journals) continue;
        if (!keep_going()) return false;
        if (!options[collector.category] || !options[trace.sub_option]) continue;
        if (!journals || !IsJournalNeeded(trace.path)) win::Remove(trace.path).Ignore();
      }
    }
  }
  return true;
}

}  // namespace

bool IsInTheWay(common::Browser browser, const Options& options) {
  return options[kBrowserCategories[static_cast<size_t>(browser)]] &&
         win::IsProcessRunning(common::InfoOf(browser).process);
}

void StartClearingTracks() {
  const std::wstring program = win::WindowsProgram(L"RunDll32.exe");
  const win::StartOptions options = {.raw_arguments = L"InetCpl.cpl,ClearMyTracksByProcess 4351"};
  if (win::seam::UnderWine()) {
    // There the entry point is a stub that crashes.
    win::seam::Record(win::seam::kLaunchLog, program + L' ' + options.raw_arguments);
    return;
  }
  win::StartProgram(program, options).status().Ignore();
}

void fixall(const Findings& findings, const Options& options, HWND owner,
            const std::function<bool()>& keep_going) {
  if (!DeleteFiles(findings, options, keep_going)) return;
  if (options[Option::kCommonDialogs]) DeleteDialogMRU(options);
  if (options[Option::kPaint]) DeletePaintMRU();
  if (options[Option::kRecycleBin]) win::EmptyRecycleBinWithProgress(owner).Ignore();
}

}  // namespace privacy
