// Removes what the scan found, as far as the options still ask for it.
#pragma once

#include <windows.h>

#include <functional>

#include "apps/cleaners/privacy/engine/scan.h"
#include "common/browser_prompt.h"
#include "common/one_click.h"

namespace privacy {

// Whether the browser's traces are to be cleaned while it is running.
bool IsInTheWay(common::Browser browser, const Options& options);

// Has Internet Explorer clear its own data, but for saved passwords, in a process that is not
// waited for.
void StartClearingTracks();

struct FixResult {
  size_t files_deleted = 0;  // The media player's among them.
  // In the terms of the scan's count of risks. What the options no longer ask for is in neither
  // part; the URL cache counts as removed once it is handed to Internet Explorer's own clearing.
  common::one_click::FixOutcome outcome;
};

// Deletes the listed files, then the chosen recent-use lists, and empties the recycle bin. What
// is in use or cannot be deleted stays, and the run goes on. `keep_going` is asked for every file.
FixResult fixall(
    const Findings& findings, const Options& options, HWND owner = nullptr,
    const std::function<bool()>& keep_going = [] { return true; });

}  // namespace privacy
