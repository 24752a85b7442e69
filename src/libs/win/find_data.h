// Turns the system's directory records into `FileInfo`. For this library's own use.
#pragma once

#include <windows.h>

#include "win/file.h"
#include "win/handle.h"

namespace win {

using FindHandle = Unique<HANDLE, FindClose>;

// Everything but the path.
inline void CopyFindData(const WIN32_FIND_DATAW& data, FileInfo& info) {
  info.attributes = data.dwFileAttributes;
  info.size = uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
  info.created = data.ftCreationTime;
  info.accessed = data.ftLastAccessTime;
  info.modified = data.ftLastWriteTime;
  // Wine shows the host's symbolic links with no tag.
  info.is_link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                 (data.dwReserved0 == 0 || IsReparseTagNameSurrogate(data.dwReserved0));
}

}  // namespace win
