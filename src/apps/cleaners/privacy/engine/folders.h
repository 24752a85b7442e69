// The folders that the traces' paths start from.
#pragma once

#include <string>
#include <string_view>

namespace privacy {

enum class Base {
  kRoaming,
  kLocal,
  kRecent,
  kAllUsers,
  kWindows,
  kFirefoxRoaming,
  kFirefoxLocal,
  kChromeData,
  kChromeProfile,
  kOldOperaRoaming,
  kOldOperaLocal,
  kNewOperaRoaming,
  kNewOperaLocal,
};

struct Folders {
  static Folders OfUser();

  // Empty when the folder is not known, and every path joined to it is then empty too.
  std::wstring operator[](Base base) const;
  std::wstring FirefoxProfilesFile() const;

  std::wstring roaming = {};
  std::wstring local = {};
  std::wstring recent = {};
  std::wstring all_users = {};
  std::wstring windows = {};
};

// A value of the user's "Shell Folders" key, such as "AppData".
std::wstring ShellFolder(std::wstring_view name);

// Empty when the file, the section or the key is missing.
std::wstring GetFromINI(const std::wstring& file, const wchar_t* section, const wchar_t* key);

}  // namespace privacy
