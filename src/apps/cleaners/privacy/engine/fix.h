// Removes what the scan found, as far as the options still ask for it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "apps/cleaners/privacy/engine/scan.h"
#include "common/browser_prompt.h"
#include "common/one_click.h"
#include "win/process.h"
#include "win/status.h"

namespace privacy {

// Whether the browser's traces are to be cleaned while it is running.
bool IsInTheWay(common::Browser browser, const Options& options);

// Internet Explorer's own clearing of its data, but for saved passwords, which alone can empty the
// URL cache. It runs in a process of its own while the files are deleted.
class TrackClearing {
 public:
  static constexpr DWORD kPatienceMs = 10'000;

  // Under Wine, where the entry point is a stub that crashes, it is only logged.
  static TrackClearing Start();
  TrackClearing() = default;  // None started.
  explicit TrackClearing(win::Result<win::Process> process, DWORD patience_ms = kPatienceMs);

  // Whether it has ended in good order within its patience, counted from its start. Waits for it
  // as long as that, asking `keep_going` now and then; false gives up.
  bool HasCleared(const std::function<bool()>& keep_going);

 private:
  std::optional<win::Process> process_;
  ULONGLONG deadline_ = 0;
};

struct FixResult {
  size_t files_deleted = 0;  // The media player's among them.
  // In the terms of the scan's count of risks: what did not go, because the options no longer ask
  // for it or it could not be removed, is left. The URL cache goes only with `clearing`.
  common::one_click::FixOutcome outcome;
};

// Deletes the listed files, then the chosen recent-use lists, and empties the recycle bin. What
// is in use or cannot be deleted stays, and the run goes on. `keep_going` is asked for every file.
FixResult fixall(
    const Findings& findings, const Options& options, TrackClearing clearing = {},
    HWND owner = nullptr, const std::function<bool()>& keep_going = [] { return true; });

}  // namespace privacy
