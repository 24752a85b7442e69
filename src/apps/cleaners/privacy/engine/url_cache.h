// The system's cache of web addresses.
#pragma once

#include <string>
#include <vector>

namespace privacy {

// The source address of each entry, in the cache's own order.
std::vector<std::wstring> ListUrlCacheEntries();

}  // namespace privacy
