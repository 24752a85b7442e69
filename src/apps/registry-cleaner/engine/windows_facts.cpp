#include "apps/registry-cleaner/engine/windows_facts.h"

#include <iterator>

#include "win/format.h"

namespace registry_cleaner {
namespace {

struct NamedVersion {
  DWORD major;
  DWORD minor;
  const wchar_t* name;
};
constexpr NamedVersion kNames[] = {
    {4, 0, L"NT 4.0"}, {5, 0, L"2000"}, {5, 1, L"XP"}, {5, 2, L"2003"}};

const wchar_t* Name(const OSVERSIONINFOEXW& info) {
  for (const NamedVersion& known : kNames) {
    if (known.major == info.dwMajorVersion && known.minor == info.dwMinorVersion) return known.name;
  }
  return L"";
}

const wchar_t* Edition(const OSVERSIONINFOEXW& info) {
  if (info.wSuiteMask == VER_SUITE_PERSONAL) return L"Home Edition";
  return info.dwMinorVersion == 1 ? L"Professional" : L"";
}

}  // namespace

WindowsFacts ReadWindowsFacts() {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) info = {};
  return {.name = Name(info),
          .edition = Edition(info),
          .version = win::Format(L"{}.{}", info.dwMajorVersion, info.dwMinorVersion),
          .build = std::to_wstring(info.dwBuildNumber),
          .service_pack = win::Format(L"{}.{}", info.wServicePackMajor, info.wServicePackMinor),
          .language = LocaleText(LOCALE_SENGLANGUAGE),
          .country = LocaleText(LOCALE_SENGCOUNTRY)};
}

std::wstring LocaleText(LCTYPE item) {
  wchar_t text[100] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, std::size(text) - 1);
  return text;
}

}  // namespace registry_cleaner
