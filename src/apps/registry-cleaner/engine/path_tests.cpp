#include "apps/registry-cleaner/engine/path_tests.h"

#include <algorithm>

#include "win/path.h"
#include "win/registry.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr size_t kRememberedAnswers = 4096;
constexpr wchar_t k32BitSuffix[] = L" (x86)";

constexpr std::wstring_view kSafeWords[] = {
    L"svchost",      L"%CLRVERSION%",      L"hiberfil.sys", L"pagefile.sys",
    L"rundll32",     L"rundll.exe",        L"directdb.dll", L"Gemeinsame Dateien",
    L"iexplore.exe", L"Internet Explorer", L"msimn.exe",    L"Outlook Express",
};

struct PathVariable {
  std::wstring_view name;
  std::wstring SystemFolders::*folder;
};

constexpr PathVariable kPathVariables[] = {
    {L"%windir%", &SystemFolders::windows},
    {L"%SystemRoot%", &SystemFolders::windows},
    {L"%TEMP%", &SystemFolders::temp},
    {L"%TMP%", &SystemFolders::tmp},
    {L"%ProgramFiles%", &SystemFolders::program_files},
    {L"%ProgramFilesDir%", &SystemFolders::program_files},
    {L"%ProgramFilesPath%", &SystemFolders::program_files},
    {L"%CommonFilesDir%", &SystemFolders::common_files},
    {L"%DevicePath%", &SystemFolders::device_path},
    {L"%MediaPath%", &SystemFolders::media},
    {L"%MediaPathUnexpanded%", &SystemFolders::media},
    {L"%WallPaperDir%", &SystemFolders::wallpaper},
    {L"%HOMEDRIVE%", &SystemFolders::system_drive},
    {L"%SystemDrive%", &SystemFolders::system_drive},
    {L"%USERPROFILE%", &SystemFolders::user_profile},
    {L"%ALLUSERSPROFILE%", &SystemFolders::all_users_profile},
    {L"%APPDATA%", &SystemFolders::app_data},
};

const PathVariable* VariableAtStart(std::wstring_view text) {
  if (!text.starts_with(L'%')) return nullptr;
  for (const PathVariable& variable : kPathVariables) {
    if (win::StartsWithNoCase(text, variable.name)) return &variable;
  }
  return nullptr;
}

bool CanNameFile(std::wstring_view text) {
  return text.size() >= 3 && text.substr(1, 2) == L":\\" &&
         text.find_first_of(L"*?|<>\":", 2) == kNone;
}

}  // namespace

bool IsFilePath(std::wstring_view text) {
  if (text.size() < 3 || text.substr(1, 2) != L":\\") return false;
  const wchar_t drive = text[0];
  if (!(drive >= L'a' && drive <= L'z') && !(drive >= L'A' && drive <= L'Z')) return false;
  return text.substr(3, 1).find_first_of(L" *\\?^%<>$#") == kNone;
}

bool IsKnownSafeData(std::wstring_view text) {
  return std::ranges::any_of(
      kSafeWords, [&](std::wstring_view word) { return win::ContainsNoCase(text, word); });
}

bool IsDirectoryValueName(std::wstring_view name) {
  const std::wstring trimmed = win::Trim(name);
  return win::EqualsNoCase(trimmed, L"Directory") || win::EqualsNoCase(trimmed, L"SourcePath");
}

bool HasPathVariable(std::wstring_view text) {
  for (size_t at = text.find(L'%'); at != kNone; at = text.find(L'%', at + 1)) {
    if (VariableAtStart(text.substr(at))) return true;
  }
  return false;
}

bool HasAnyVariable(std::wstring_view text) {
  const size_t first = text.find(L'%');
  return first != kNone && text.rfind(L'%') > first + 1;
}

SystemFolders SystemFolders::For32Bit() const {
  SystemFolders folders = *this;
  folders.program_files += k32BitSuffix;
  if (win::IsUnder(common_files, program_files)) {
    folders.common_files.insert(program_files.size(), k32BitSuffix);
  }
  return folders;
}

SystemFolders LoadSystemFolders() {
  const std::wstring windows = win::WindowsFolder();
  const win::KeyPath key{HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows\CurrentVersion)"};
  // A path made from a folder that is not recorded has no drive, so it is never judged.
  const auto recorded = [&](std::wstring_view name) {
    return win::ReplaceNoCase(win::Trim(win::ReadRegString(key, name).value_or(L"Error")),
                              L"%SystemRoot%", windows);
  };
  return {.windows = windows,
          .system_root = win::Environment(L"SystemRoot"),
          .temp = win::Environment(L"TEMP"),
          .tmp = win::Environment(L"TMP"),
          .program_files = win::Environment(L"ProgramFiles"),
          .common_files = recorded(L"CommonFilesDir"),
          .device_path = recorded(L"DevicePath"),
          .media = recorded(L"MediaPath"),
          .wallpaper = recorded(L"WallPaperDir"),
          .system_drive = windows.substr(0, 2),
          .user_profile = win::Environment(L"USERPROFILE"),
          .all_users_profile = win::Environment(L"ALLUSERSPROFILE"),
          .app_data = win::Environment(L"AppData")};
}

std::wstring ExpandPathVariables(std::wstring_view text, const SystemFolders& folders) {
  std::wstring expanded;
  while (!text.empty()) {
    if (const PathVariable* variable = VariableAtStart(text)) {
      expanded += folders.*variable->folder;
      text.remove_prefix(variable->name.size());
    } else {
      expanded += text.front();
      text.remove_prefix(1);
    }
  }
  return expanded;
}

bool PathTester::IsMissing(std::wstring_view path) {
  return IsFilePath(path) && CanNameFile(path) && !HasAnyVariable(path) && !CheckPathExist(path);
}

bool PathTester::CheckPathExist(std::wstring_view path) {
  // Nothing in the Windows folder is ever doubted.
  if (!path.empty() && win::Contains(path, folders_.system_root)) return true;
  return std::ranges::any_of(Places(path), [&](const auto& place) { return !IsGone(place); });
}

bool PathTester::IsFile(std::wstring_view path) {
  return std::ranges::any_of(
      Places(path), [&](const auto& place) { return !IsGone(place) && !win::IsFolder(place); });
}

bool PathTester::ExistsWithProgramExtension(std::wstring_view path) {
  const std::wstring stem = win::Trim(path);
  return CheckPathExist(stem + L".exe") || CheckPathExist(stem + L".dll");
}

std::vector<std::wstring> PathTester::Places(std::wstring_view path) const {
  if (!CanNameFile(path)) return {};
  std::vector<std::wstring> places{win::TrimRight(path)};
  if (win::Contains(path, folders_.program_files) && win::Contains(path, k32BitSuffix)) {
    places.push_back(win::Replace(places[0], k32BitSuffix, L""));
  }
  // For a 32-bit program, System32 is SysWOW64.
  const std::wstring system32 = folders_.windows + L"\\System32\\";
  if (win::StartsWithNoCase(places[0], system32)) {
    places.push_back(folders_.windows + L"\\SysWOW64\\" + places[0].substr(system32.size()));
  }
  return places;
}

bool PathTester::IsGone(const std::wstring& place) {
  if (const auto known = gone_.find(place); known != gone_.end()) return known->second;
  if (gone_.size() == kRememberedAnswers) gone_.clear();
  return gone_[place] = presence_.Test(place) == win::Presence::kMissing;
}

}  // namespace registry_cleaner
