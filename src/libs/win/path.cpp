#include "win/path.h"

#include <shlobj.h>

#include <algorithm>

#include "win/handle.h"
#include "win/sized_text.h"
#include "win/text.h"

namespace win {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::wstring_view kSlashes = L"\\/";
constexpr std::wstring_view kExtended = L"\\\\?\\";
constexpr std::wstring_view kExtendedShare = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevice = L"\\\\.\\";

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

bool HasDriveLetter(std::wstring_view path) {
  return path.size() >= 2 && path[1] == L':' && ToUpper(path[0]) >= L'A' &&
         ToUpper(path[0]) <= L'Z';
}

// The length of "C:" or "\\server\share" at the start of a full path; 0 for any other.
size_t RootLength(std::wstring_view path) {
  if (HasDriveLetter(path)) return path.size() > 2 && IsSlash(path[2]) ? 2 : 0;
  if (!path.starts_with(L"\\\\") || path.starts_with(kExtended) || path.starts_with(kDevice)) {
    return 0;
  }
  const size_t server_end = path.find_first_of(kSlashes, 2);
  if (server_end == kNone || server_end == 2) return 0;
  const size_t share_end = std::min(path.find_first_of(kSlashes, server_end + 1), path.size());
  return share_end == server_end + 1 ? 0 : share_end;
}

// Nothing in it for `FullPath` to resolve.
bool IsCanonical(std::wstring_view path) {
  if (!IsFullPath(path)) return false;
  const std::wstring_view rest = path.substr(1);
  return !Contains(rest, L"/") && !Contains(rest, L"\\\\") && !Contains(rest, L"\\.\\") &&
         !Contains(rest, L"\\..\\") && !rest.ends_with(L"\\.") && !rest.ends_with(L"\\..");
}

bool IsDeviceName(std::wstring_view name) {
  const std::wstring base = ToUpper(TrimRight(name.substr(0, name.find(L'.'))));
  if (base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT"))) {
    return Contains(L"123456789\u00B9\u00B2\u00B3", base.substr(3));
  }
  return base == L"CON" || base == L"PRN" || base == L"AUX" || base == L"NUL" ||
         base == L"CONIN$" || base == L"CONOUT$";
}

template <auto Convert>
std::wstring Converted(std::wstring_view path) {
  // The extended form only where it is needed, since not every file system takes it here.
  const std::wstring source = path.size() < MAX_PATH ? std::wstring(path) : ExtendedPath(path);
  const std::wstring converted =
      SizedText([&](wchar_t* buffer, DWORD size) { return Convert(source.c_str(), buffer, size); });
  return converted.empty() ? std::wstring(path) : OrdinaryPath(converted);
}

}  // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  if (folder.empty()) return {};
  std::wstring path = TrimRight(folder, kSlashes);
  path += L'\\';
  path += TrimLeft(name, kSlashes);
  return path;
}

std::wstring ParentFolder(std::wstring_view path) {
  if (IsRootPath(path)) return {};
  const std::wstring whole = TrimRight(path, kSlashes);
  const size_t slash = whole.find_last_of(kSlashes);
  return slash == kNone ? L"" : WithoutTrailingSlash(whole.substr(0, slash));
}

std::wstring FileName(std::wstring_view path) {
  return std::wstring(path.substr(path.find_last_of(kSlashes) + 1));
}

std::wstring FileStem(std::wstring_view path) {
  const std::wstring name = FileName(path);
  return name.substr(0, name.rfind(L'.'));
}

std::wstring Extension(std::wstring_view path) {
  const std::wstring name = FileName(path);
  return name.substr(std::min(name.rfind(L'.'), name.size()));
}

std::wstring PathRoot(std::wstring_view path) {
  const size_t length = RootLength(path);
  return length == 0 ? L"" : std::wstring(path.substr(0, length)) + L'\\';
}

bool IsFullPath(std::wstring_view path) { return RootLength(path) > 0; }

bool IsRootPath(std::wstring_view path) {
  const size_t length = path.size() == 2 && HasDriveLetter(path) ? 2 : RootLength(path);
  return length > 0 && path.find_first_not_of(kSlashes, length) == kNone;
}

std::wstring WithoutTrailingSlash(std::wstring_view path) {
  std::wstring trimmed = TrimRight(path, kSlashes);
  if (trimmed.size() == 2 && HasDriveLetter(trimmed)) trimmed += L'\\';
  return trimmed;
}

bool IsUnder(std::wstring_view path, std::wstring_view folder) {
  folder = folder.substr(0, folder.find_last_not_of(kSlashes) + 1);
  return !folder.empty() && StartsWithNoCase(path, folder) &&
         (path.size() == folder.size() || IsSlash(path[folder.size()]));
}

bool IsValidFileName(std::wstring_view name) {
  constexpr size_t kLongestName = 255;
  return !name.empty() && name.size() <= kLongestName && name.back() != L'.' &&
         name.back() != L' ' && name.find_first_of(L"\\/:*?\"<>|") == kNone &&
         std::ranges::none_of(name, [](wchar_t c) { return c < L' '; }) && !IsDeviceName(name);
}

bool EndsInDotOrBlank(std::wstring_view name) {
  return !name.empty() && kDotsAndBlanks.find(name.back()) != name.npos;
}

bool ShownAlike(std::wstring_view a, std::wstring_view b) {
  return EqualsNoCase(TrimRight(a, kDotsAndBlanks), TrimRight(b, kDotsAndBlanks));
}

std::wstring ShownKey(std::wstring_view name) { return ToUpper(TrimRight(name, kDotsAndBlanks)); }

uint64_t ShownHash(std::wstring_view name) {
  name = name.substr(0, name.find_last_not_of(kDotsAndBlanks) + 1);
  uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (const wchar_t c : name) hash = (hash ^ static_cast<uint16_t>(ToUpper(c))) * 1099511628211u;
  return hash;
}

std::wstring FullPath(std::wstring_view path) {
  if (path.empty()) return {};
  // A bare "C:" would mean that drive's current folder.
  const std::wstring source = IsRootPath(path) ? WithoutTrailingSlash(path) : std::wstring(path);
  return SizedText([&](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(source.c_str(), size, buffer, nullptr);
  });
}

std::wstring ExtendedPath(std::wstring_view path) {
  // Cut at a NUL, the path would name something else.
  if (path.find(L'\0') != kNone) return {};
  if (path.starts_with(kExtended) || path.starts_with(kDevice)) {
    return path.size() > kLongestPath ? std::wstring() : std::wstring(path);
  }
  // `FullPath` drops dots and blanks at the end of a name, and "a.txt." is not "a.txt".
  std::wstring full = IsCanonical(path) ? std::wstring(path) : FullPath(path);
  if (!IsFullPath(full)) return full.size() > kLongestPath ? std::wstring() : full;
  std::wstring extended = HasDriveLetter(full) ? std::wstring(kExtended).append(full)
                                               : std::wstring(kExtendedShare).append(full, 2);
  return extended.size() > kLongestPath ? std::wstring() : extended;
}

bool IsPastPathLimit(std::wstring_view path) {
  return !path.empty() && path.find(L'\0') == kNone && ExtendedPath(path).empty();
}

std::wstring OrdinaryPath(std::wstring_view path) {
  if (path.starts_with(kExtendedShare)) {
    return std::wstring(L"\\\\").append(path.substr(kExtendedShare.size()));
  }
  if (path.starts_with(kExtended) && HasDriveLetter(path.substr(kExtended.size()))) {
    path.remove_prefix(kExtended.size());
  }
  return std::wstring(path);
}

std::wstring LongPath(std::wstring_view path) {
  // A short form is short, and its long one need not be: Wine's own conversion overruns a buffer of
  // its own once that passes about a thousand characters, which ends the program. So each name of a
  // full path is looked up in its folder here, as Wine does it.
  if (path.size() >= MAX_PATH || !Contains(path, L"~") || !IsFullPath(path) ||
      path.find_first_of(L"*?") != kNone) {
    return Converted<GetLongPathNameW>(path);
  }
  std::wstring long_form(path.substr(0, RootLength(path)));
  for (size_t at = long_form.size(); at < path.size();) {
    const size_t end = std::min(path.find_first_of(kSlashes, at + 1), path.size());
    const std::wstring_view name = path.substr(at + 1, end - at - 1);
    long_form += path[at];
    if (name.empty() || name == L"." || name == L"..") {
      long_form += name;
    } else {
      WIN32_FIND_DATAW found;
      const Unique<HANDLE, FindClose> find(
          FindFirstFileExW(ExtendedPath(long_form + std::wstring(name)).c_str(), FindExInfoBasic,
                           &found, FindExSearchNameMatch, nullptr, 0));
      if (!find) return std::wstring(path);
      long_form += found.cFileName;
    }
    at = end;
  }
  return long_form;
}

std::wstring ShortPath(std::wstring_view path) { return Converted<GetShortPathNameW>(path); }

std::wstring ProgramPath() {
  return OrdinaryPath(SizedText(
      [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(nullptr, buffer, size); }));
}

std::wstring ProgramFolder() { return ParentFolder(ProgramPath()); }

std::wstring InProgramFolder(std::wstring_view name) { return JoinPath(ProgramFolder(), name); }

std::wstring WindowsFolder() { return SizedText(GetSystemWindowsDirectoryW); }

std::wstring SystemFolder() { return SizedText(GetSystemDirectoryW); }

std::wstring TempFolder() {
  return WithoutTrailingSlash(
      LongPath(SizedText([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); })));
}

std::wstring KnownFolder(int csidl) {
  wchar_t folder[MAX_PATH];
  if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return {};
  return WithoutTrailingSlash(folder);
}

std::wstring KnownFolder(const GUID& id) {
  Unique<wchar_t*, CoTaskMemFree> folder;
  if (FAILED(SHGetKnownFolderPath(id, 0, nullptr, folder.put()))) return {};
  return WithoutTrailingSlash(folder.get());
}

std::wstring Environment(std::wstring_view name) {
  const std::wstring terminated(name);
  return SizedText([&](wchar_t* buffer, DWORD size) {
    return GetEnvironmentVariableW(terminated.c_str(), buffer, size);
  });
}

std::wstring ExpandEnvironment(std::wstring_view text) {
  std::wstring source(text);
  if (!Contains(text, L"%")) return source;
  std::wstring expanded = SizedText([&](wchar_t* buffer, DWORD size) {
    return ExpandEnvironmentStringsW(source.c_str(), buffer, size);
  });
  if (expanded.empty()) return source;
  expanded.pop_back();  // this call counts the terminator
  return expanded;
}

}  // namespace win
