#include "apps/registry-cleaner/engine/windows_facts.h"

#include <cwchar>
#include <iterator>

#include "win/format.h"

namespace registry_cleaner {
namespace {

constexpr DWORD k9x = VER_PLATFORM_WIN32_WINDOWS;
constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;

constexpr struct {
  DWORD platform;
  DWORD major;
  DWORD minor;
  const wchar_t* name;
} kNames[] = {{k9x, 4, 0, L"95"},     {k9x, 4, 10, L"98"},  {k9x, 4, 90, L"ME"},
              {kNt, 4, 0, L"NT 4.0"}, {kNt, 5, 0, L"2000"}, {kNt, 5, 1, L"XP"},
              {kNt, 5, 2, L"2003"}};

const wchar_t* Name(const OSVERSIONINFOEXW& info) {
  for (const auto& [platform, major, minor, name] : kNames) {
    if (platform == info.dwPlatformId && major == info.dwMajorVersion &&
        minor == info.dwMinorVersion) {
      return name;
    }
  }
  return L"";
}

const wchar_t* Edition(const OSVERSIONINFOEXW& info) {
  if (info.dwPlatformId == k9x) {
    if (std::wcschr(info.szCSDVersion, L'C')) return L"OSR2";
    return std::wcschr(info.szCSDVersion, L'A') ? L"Second Edition" : L"";
  }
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
