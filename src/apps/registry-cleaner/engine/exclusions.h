// The keys that the Deep Scan stays out of.
#pragma once

#include <string_view>

namespace registry_cleaner {

// True for a key that another category looks after, or that holds settings of Windows or of the
// user. `key_path` begins with the root's name; only whole keys are listed, not those below them.
bool IsExcludedFromDeepScan(std::wstring_view key_path);

}  // namespace registry_cleaner
