// Paths as text, and the well-known folders. No folder returned here ends in "\" unless it is a
// drive's root, and one that cannot be found is empty.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace win {

// Joins with exactly one "\". An empty `folder` gives an empty path, which every file function
// refuses, so a folder that was not found never turns into the root of the current drive.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);
template <class... More>
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name, std::wstring_view next,
                      const More&... more) {
  return JoinPath(JoinPath(folder, name), next, more...);
}

// For "C:\a\b.tar.gz": "C:\a", "b.tar.gz", "b.tar", ".gz" and "C:\".
std::wstring ParentFolder(std::wstring_view path);  // empty for a root or a bare name
std::wstring FileName(std::wstring_view path);
std::wstring FileStem(std::wstring_view path);
std::wstring Extension(std::wstring_view path);
std::wstring PathRoot(std::wstring_view path);  // "C:\", "\\server\share\" or empty

// Begins with "X:\" or "\\server\share".
bool IsFullPath(std::wstring_view path);
bool IsRootPath(std::wstring_view path);
// A root keeps its backslash, and "C:" gets one.
std::wstring WithoutTrailingSlash(std::wstring_view path);
// `path` is `folder` or lies below it, by whole components, case ignored. False if either is empty.
bool IsUnder(std::wstring_view path, std::wstring_view folder);
// One component: none of \/:*?"<>| or a control character, no device name, no dot or blank last.
bool IsValidFileName(std::wstring_view name);

inline constexpr std::wstring_view kDotsAndBlanks = L". ";
bool EndsInDotOrBlank(std::wstring_view name);
// Whether Wine shows the two names alike: it leaves out dots and blanks at the end, and knows no
// case.
bool ShownAlike(std::wstring_view a, std::wstring_view b);
// The key of a name that Wine shows alike to all others of that key.
std::wstring ShownKey(std::wstring_view name);
// A hash of that key, made without it: names shown alike have the same.
uint64_t ShownHash(std::wstring_view name);

// Absolute, with "." and ".." resolved.
std::wstring FullPath(std::wstring_view path);
// The longest path, in characters, that the system takes. Wine takes only the first characters of
// a longer one, which name another file or folder.
inline constexpr size_t kLongestPath = 0x7FFF;
// The "\\?\" form, which lifts the old limit of MAX_PATH. The functions of this library apply it
// themselves. Empty where the form would be longer than `kLongestPath`, so that no call acts on
// what the first part of the path names.
std::wstring ExtendedPath(std::wstring_view path);
// Whether the system takes no form of `path` at all: what lies there can be reached only relative
// to a folder held above it.
bool IsPastPathLimit(std::wstring_view path);
std::wstring OrdinaryPath(std::wstring_view extended_path);
// With or without 8.3 names. Both give the path back when it does not exist.
std::wstring LongPath(std::wstring_view path);
std::wstring ShortPath(std::wstring_view path);

std::wstring ProgramPath();
std::wstring ProgramFolder();
std::wstring InProgramFolder(std::wstring_view name);
std::wstring WindowsFolder();
std::wstring SystemFolder();
std::wstring TempFolder();
// By CSIDL_ number or FOLDERID_ identifier (<shlobj.h>).
std::wstring KnownFolder(int csidl);
std::wstring KnownFolder(const GUID& id);

// Empty when the variable is not set.
std::wstring Environment(std::wstring_view name);
// Unknown %names% stay as they are.
std::wstring ExpandEnvironment(std::wstring_view text);

}  // namespace win
