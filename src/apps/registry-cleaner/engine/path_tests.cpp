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

constexpr const wchar_t* kProgramExtensions[] = {L".exe", L".dll", L".com", L".bat", L".cmd"};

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
  const win::KeyPath office{HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Office\ClickToRun)"};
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
          .app_data = win::Environment(L"AppData"),
          .local_app_data = win::Environment(L"LOCALAPPDATA"),
          .office = win::ReadRegString(office, L"InstallPath").value_or(L"")};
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

PathTester::PathTester(SystemFolders folders) : folders_(std::move(folders)) {
  const auto redirect = [this](const std::wstring& folder, std::wstring actual) {
    if (IsFilePath(folder) && IsFilePath(actual) && win::IsFolder(actual)) {
      redirections_.push_back({folder + L'\\', std::move(actual) + L'\\'});
    }
  };
  const SystemFolders x86 = folders_.For32Bit();
  const std::wstring system32 = folders_.windows + L"\\System32";
  const std::wstring system_x86 = folders_.windows + L"\\SysWOW64";

  // What a 32-bit program sees.
  redirect(system32, system_x86);
  redirect(folders_.windows + L"\\Sysnative", system32);

  // Where Windows keeps what an old program writes to a protected folder.
  for (const std::wstring& folder :
       {folders_.windows, folders_.program_files, x86.program_files, folders_.all_users_profile}) {
    if (!IsFilePath(folder)) continue;
    redirect(folder, folders_.local_app_data + L"\\VirtualStore" + folder.substr(2));
  }

  // Office registers its shared files under their customary paths, but keeps them in its own tree.
  const std::wstring office = folders_.office + L"\\root\\vfs\\";
  redirect(folders_.common_files, office + L"ProgramFilesCommonX64");
  redirect(x86.common_files, office + L"ProgramFilesCommonX86");
  redirect(folders_.program_files, office + L"ProgramFilesX64");
  redirect(x86.program_files, office + L"ProgramFilesX86");
  redirect(folders_.all_users_profile, office + L"Common AppData");
  redirect(folders_.windows, office + L"Windows");
  redirect(system32, office + L"System");
  redirect(system32, office + L"SystemX86");
  redirect(system_x86, office + L"SystemX86");
}

bool PathTester::IsMissing(std::wstring_view path) {
  return IsFilePath(path) && CanNameFile(path) && !win::Contains(path, L"%") &&
         !CheckPathExist(path);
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
  return std::ranges::any_of(kProgramExtensions, [&](const wchar_t* extension) {
    return CheckPathExist(stem + extension);
  });
}

std::vector<std::wstring> PathTester::Places(std::wstring_view path) const {
  if (!CanNameFile(path)) return {};
  std::vector<std::wstring> places{win::TrimRight(path)};
  if (win::Contains(path, folders_.program_files) && win::Contains(path, k32BitSuffix)) {
    places.push_back(win::Replace(places[0], k32BitSuffix, L""));
  }
  for (const auto& [folder, actual] : redirections_) {
    if (win::StartsWithNoCase(places[0] + L'\\', folder)) {
      places.push_back(actual + places[0].substr(std::min(folder.size(), places[0].size())));
    }
  }
  return places;
}

bool PathTester::IsGone(const std::wstring& place) {
  if (const auto known = gone_.find(place); known != gone_.end()) return known->second;
  if (gone_.size() == kRememberedAnswers) gone_.clear();
  return gone_[place] = presence_.Test(place) == win::Presence::kMissing;
}

}  // namespace registry_cleaner
