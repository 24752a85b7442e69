// The bare loop of every benchmark that walks folders.
#pragma once

#include <windows.h>

#include <string>

#include "win/handle.h"

namespace bench {

inline void BareWalk(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  const win::Unique<HANDLE, FindClose> find(FindFirstFileW((folder + L"\\*").c_str(), &data));
  for (bool more = static_cast<bool>(find); more; more = FindNextFileW(find.get(), &data)) {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data.cFileName[0] != L'.') {
      BareWalk(folder + L'\\' + data.cFileName);
    }
  }
}

}  // namespace bench
