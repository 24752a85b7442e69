// CRC-32 checksums as upper-case hexadecimal text without leading zeros. Nothing to sum, or a
// file that cannot be read, gives an empty text.
#pragma once

#include <string>
#include <string_view>

namespace common {

struct cCRC32 {
  static std::wstring FileChecksum(std::wstring_view path);
  // Of the text's bytes in the system's code page.
  static std::wstring StringChecksum(std::wstring_view value);
};

}  // namespace common
