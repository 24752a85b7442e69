#include "apps/cleaners/privacy/engine/folders.h"

#include <windows.h>

#include <algorithm>

#include "apps/cleaners/privacy/toolbox/registry_class.h"
#include "common/kstring.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/text.h"

namespace privacy {
namespace {

constexpr wchar_t kFirefox[] = L"Mozilla\\Firefox";
constexpr wchar_t kChromeData[] = L"Google\\Chrome\\User Data";
constexpr wchar_t kOldOpera[] = L"Opera\\Opera";
constexpr wchar_t kNewOpera[] = L"Opera Software\\Opera Stable";
constexpr size_t kIniRoom = 255;  // With the terminating NUL.

std::wstring ExplorerFolder(const wchar_t* list, std::wstring_view name) {
  const cRegistry::Tagged value =
      cRegistry{
          .ClassKey = HKEY_CURRENT_USER,
          .SectionKey =
              std::wstring(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\") + list,
          .ValueKey = std::wstring(name)}
          .Value();
  const auto* text = std::get_if<std::wstring>(&value);
  return text ? common::KTrimNull(*text) : L"";
}

// A relative path would depend on the folder that the program was started in.
std::wstring IfFull(const std::wstring& folder) { return win::IsFullPath(folder) ? folder : L""; }

// The first profile, relative to Firefox's folder. Empty unless it lies below that folder.
std::wstring FirefoxProfile(const Folders& folders) {
  const std::wstring file = folders.FirefoxProfilesFile();
  std::wstring path = GetFromINI(file, L"Profile0", L"Path");
  // A value that fills the room may have been cut short, and would then name another folder.
  if (path.size() >= kIniRoom - 1) return L"";
  // Firefox writes UTF-8, which the system's reader takes for the code page.
  if (!win::IsFolder(win::JoinPath(win::ParentFolder(file), path))) {
    path = win::FromUtf8(win::ToAnsi(path));
  }
  const auto names = win::Split(win::Replace(win::TrimRight(path, L"/\\"), L"/", L"\\"), L"\\");
  return std::ranges::all_of(names, win::IsValidFileName) && !names.empty() ? path : L"";
}

std::wstring InFirefoxFolder(const std::wstring& base, const std::wstring& profile) {
  return profile.empty() ? L"" : win::JoinPath(base, kFirefox, profile);
}

}  // namespace

Folders Folders::OfUser() {
  return {
      .roaming = IfFull(ShellFolder(L"AppData")),
      .local = IfFull(ShellFolder(L"Local AppData")),
      .recent = IfFull(win::ExpandEnvironment(ExplorerFolder(L"User Shell Folders", L"Recent"))),
      .all_users = IfFull(win::Environment(L"ALLUSERSPROFILE")),
      .windows = IfFull(win::Environment(L"windir"))};
}

std::wstring Folders::operator[](Base base) const {
  switch (base) {
    case Base::kRoaming:
      return roaming;
    case Base::kLocal:
      return local;
    case Base::kRecent:
      return recent;
    case Base::kAllUsers:
      return all_users;
    case Base::kWindows:
      return windows;
    case Base::kFirefoxRoaming:
      return InFirefoxFolder(roaming, FirefoxProfile(*this));
    case Base::kFirefoxLocal:
      return InFirefoxFolder(local, win::Replace(FirefoxProfile(*this), L"/", L"\\"));
    case Base::kChromeData:
      return win::JoinPath(local, kChromeData);
    case Base::kChromeProfile:
      return win::JoinPath(local, kChromeData, L"Default");
    case Base::kOldOperaRoaming:
      return win::JoinPath(roaming, kOldOpera);
    case Base::kOldOperaLocal:
      return win::JoinPath(local, kOldOpera);
    case Base::kNewOperaRoaming:
      return win::JoinPath(roaming, kNewOpera);
    case Base::kNewOperaLocal:
      return win::JoinPath(local, kNewOpera);
  }
  return {};
}

std::wstring Folders::FirefoxProfilesFile() const {
  return win::JoinPath(roaming, kFirefox, L"profiles.ini");
}

std::wstring ShellFolder(std::wstring_view name) { return ExplorerFolder(L"Shell Folders", name); }

std::wstring GetFromINI(const std::wstring& file, const wchar_t* section, const wchar_t* key) {
  // Any other name would be looked for in the Windows folder.
  if (!win::IsFullPath(file)) return {};
  wchar_t value[kIniRoom];
  return {value,
          GetPrivateProfileStringW(section, key, L"", value, std::size(value), file.c_str())};
}

}  // namespace privacy
