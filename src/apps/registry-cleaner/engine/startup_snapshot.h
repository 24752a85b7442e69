// A one-time record of the programs that Windows starts at log-on.
#pragma once

#include <string_view>

#include "win/status.h"

namespace registry_cleaner {

// Does nothing when the file exists.
win::Status SnapshotStartupEntries(std::wstring_view file);

}  // namespace registry_cleaner
