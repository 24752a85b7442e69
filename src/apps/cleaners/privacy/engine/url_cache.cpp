#include "apps/cleaners/privacy/engine/url_cache.h"

#include <windows.h>

#include <wininet.h>

#include "apps/cleaners/privacy/engine/memory_block.h"
#include "win/handle.h"

namespace privacy {

std::vector<std::wstring> ListUrlCacheEntries() {
  std::vector<std::wstring> addresses;
  win::Unique<HANDLE, FindCloseUrlCache> listing;
  MemoryBlock block;
  DWORD capacity = 4096;
  block.Allocate(capacity);
  for (;;) {
    auto* entry = static_cast<INTERNET_CACHE_ENTRY_INFOW*>(block.Handle());
    DWORD size = capacity;
    bool found;
    if (listing) {
      found = FindNextUrlCacheEntryW(listing.get(), entry, &size);
    } else {
      listing.reset(FindFirstUrlCacheEntryW(nullptr, entry, &size));
      found = static_cast<bool>(listing);
    }

    if (found) {
      std::wstring address = block.ExtractString(entry->lpszSourceUrlName, capacity);
      if (!address.empty()) addresses.push_back(std::move(address));
    } else if (GetLastError() == ERROR_INSUFFICIENT_BUFFER && size > capacity) {
      capacity = size;
      block.Allocate(capacity);
    } else {
      return addresses;
    }
  }
}

}  // namespace privacy
