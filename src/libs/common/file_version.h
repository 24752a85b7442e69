// The texts of a program file's version resource.
#pragma once

#include <string>
#include <string_view>

namespace common {

struct FileVersionStrings {
  std::wstring CompanyName = {};
  std::wstring FileDescription = {};
  std::wstring FileVersion = {};
  std::wstring InternalName = {};
  std::wstring LegalCopyright = {};
  std::wstring OriginalFileName = {};
  std::wstring ProductName = {};
  std::wstring ProductVersion = {};

  friend bool operator==(const FileVersionStrings&, const FileVersionStrings&) = default;
};

// Read under the file's first translation, with "?" for a text that the resource lacks. All are
// empty for a file without the resource. An empty path gives the previous answer again.
FileVersionStrings GetFileVersionStrings(std::wstring_view path);

}  // namespace common
