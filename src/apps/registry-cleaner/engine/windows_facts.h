// What the header of a backup says about Windows.
#pragma once

#include <windows.h>

#include <string>

namespace registry_cleaner {

struct WindowsFacts {
  std::wstring name;     // Empty for every Windows after Server 2003.
  std::wstring edition;  // Likewise empty for most.
  std::wstring version;
  std::wstring build;
  std::wstring service_pack;
  std::wstring language;
  std::wstring country;
};

WindowsFacts ReadWindowsFacts();

// An item of the user's locale, or nothing.
std::wstring LocaleText(LCTYPE item);

}  // namespace registry_cleaner
