// Removes what the scan found, as far as the options still ask for it.
#pragma once

#include <windows.h>

#include <functional>

#include "apps/cleaners/privacy/engine/scan.h"
#include "common/browser_prompt.h"

namespace privacy {

// Whether the browser's traces are to be cleaned while it is running.
bool IsInTheWay(common::Browser browser, const Options& options);

// Has Internet Explorer clear its own data, but for saved passwords, in a process that is not
// waited for.
void StartClearingTracks();

// Deletes the listed files, then the chosen recent-use lists, and empties the recycle bin. What
// is in use or cannot be deleted stays, and the run goes on. `keep_going` is asked for every file.
// Gives the number of listed files that went.
size_t fixall(
    const Findings& findings, const Options& options, HWND owner = nullptr,
    const std::function<bool()>& keep_going = [] { return true; });

}  // namespace privacy
