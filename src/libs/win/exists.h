// The one existence test. Only `Presence::kMissing` may ever condemn an entry or a shortcut.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace win {

enum class Presence {
  kPresent,
  kMissing,  // its drive or share is there and says so
  kUnknown,  // no such drive, an offline share, access refused, not a valid full path
};

// For a scan of many paths: asks each drive or share only once whether it can be reached.
// Never raises the system's box about an empty drive.
class PresenceTester {
 public:
  Presence Test(std::wstring_view path);

 private:
  std::map<std::wstring, bool> reachable_;
};

Presence TestPresence(std::wstring_view path);

// For a program's own files, where "unknown" is as good as "no".
bool Exists(std::wstring_view path);
bool IsFile(std::wstring_view path);
bool IsFolder(std::wstring_view path);

}  // namespace win
