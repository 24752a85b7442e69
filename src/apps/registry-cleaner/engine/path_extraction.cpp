#include "apps/registry-cleaner/engine/path_extraction.h"

#include <windows.h>

#include <algorithm>

#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::wstring_view kDriveMark = L":\\";
constexpr size_t kDriveLength = 3;  // C:\ and no more.
constexpr size_t kShortestCut = 5;

// A separator counts only behind the places that its row names.
enum Anchor { kAnywhere = 0, kLastDot = 1, kLastBackslash = 2, kFirstDot = 4 };

struct Separator {
  std::wstring_view text;
  int anchors;
  bool follows_previous = false;  // Runs exactly when the row before it ran.
};

// Applied in this order; an earlier cut moves the anchors, which is why "^" comes twice.
constexpr Separator kSeparators[] = {
    {L"..", kAnywhere},     {L",", kAnywhere},
    {L"%", kLastDot},       {L"~", kLastDot | kLastBackslash},
    {L"`", kLastDot},       {L"+", kLastDot},
    {L"=", kLastDot},       {L"@", kLastDot},
    {L"-", kLastBackslash}, {L"!", kLastDot},
    {L"#", kLastDot},       {L"$", kLastDot},
    {L"^", kLastDot},       {L"&", kLastDot},
    {L"(", kLastDot},       {L")", kLastDot},
    {L"{", kLastDot},       {L"}", kLastDot},
    {L"[", kLastDot},       {L"]", kLastDot},
    {L" ", kLastDot},       {L"^.", kLastBackslash | kFirstDot},
    {L"^", kLastDot},       {L"\\", kLastDot},
    {L";", kLastDot},       {L";", kLastBackslash, true},
};

// The first place at which the separator may stand in `text`, or kNone when it cannot at all.
size_t FirstQualifying(std::wstring_view text, const Separator& separator) {
  if (text.size() < kShortestCut || text.find_first_of(L".\\", kDriveLength) == kNone) return kNone;
  const auto behind_drive = [](size_t at) { return at < kDriveLength ? kNone : at; };
  size_t first = 0;
  if (separator.anchors & kLastDot) first = std::max(first, behind_drive(text.rfind(L'.')));
  if (separator.anchors & kLastBackslash) first = std::max(first, behind_drive(text.rfind(L'\\')));
  if (separator.anchors & kFirstDot) first = std::max(first, text.find(L'.', kDriveLength));
  return first;
}

std::wstring_view CutAtInvalidPathChar(std::wstring_view text) {
  const size_t cut = std::min(text.find_first_of(L"*?|<>"), text.find_first_of(L":/\"", 2));
  const std::wstring_view head = text.substr(0, cut);
  // A pattern such as C:\Logs\app*.log needs only its folder.
  const bool is_pattern = cut != kNone && (text[cut] == L'*' || text[cut] == L'?') &&
                          !head.ends_with(L' ') && !head.ends_with(L'%');
  return is_pattern ? head.substr(0, head.rfind(L'\\') + 1) : head;
}

std::wstring_view CutAtSeparator(std::wstring_view text, const Separator& separator) {
  const size_t first = FirstQualifying(text, separator);
  return first == kNone ? text : text.substr(0, text.find(separator.text, first));
}

// Whether the text, cut back to anywhere from its end to its last separator, names something.
bool SeparatorCutExists(std::wstring_view text, const Separator& separator, PathTester& paths) {
  if (text.size() < kShortestCut) return false;
  const std::wstring trimmed = win::Trim(text);
  if (separator.text.size() == 1 && trimmed.ends_with(separator.text) &&
      paths.CheckPathExist(trimmed.substr(0, trimmed.size() - 1))) {
    return true;
  }
  const size_t first = FirstQualifying(text, separator);
  const size_t last = text.rfind(separator.text);
  if (last == kNone || last < std::max(first, kDriveLength)) return false;
  for (size_t length = text.size(); length >= last; --length) {
    if (paths.CheckPathExist(text.substr(0, length))) return true;
  }
  return false;
}

// Whether the text begins with a program that is there, as Windows reads an unquoted command.
bool BeginsWithProgram(std::wstring_view text, PathTester& paths) {
  for (size_t cut = 0; cut != kNone;) {
    cut = text.find_first_of(L" ,", cut + 1);
    const std::wstring head(text.substr(0, cut));
    if (paths.IsFile(head) || paths.IsFile(head + L".exe")) return true;
  }
  return false;
}

// Whether the text goes on behind a file that is there, to name something in or about it:
// a.zip\b.txt, a.htm#part.1, or a.exe.FriendlyAppName in Explorer's cache.
bool PointsIntoFile(std::wstring_view text, PathTester& paths) {
  for (size_t dot = text.find(L'.'); dot != kNone; dot = text.find(L'.', dot + 1)) {
    size_t end = dot + 1;
    while (end < text.size() && IsCharAlphaNumericW(text[end])) ++end;
    if (end > dot + 1 && paths.IsFile(text.substr(0, end))) return true;
  }
  return false;
}

}  // namespace

std::wstring_view ExtractDrivePath(std::wstring_view text) {
  for (;;) {
    const size_t last = text.rfind(kDriveMark);
    if (last == kNone || last == 0) return text;
    const std::wstring_view tail = text.substr(last - 1);
    if (IsFilePath(tail) || text.find(kDriveMark) == last) return tail;
    text = text.substr(0, last - 1);
  }
}

std::wstring ExtractFilePath(std::wstring_view text, PathTester& paths) {
  if (paths.CheckPathExist(text)) return {};
  std::wstring plain = win::Replace(text, L"\\\\", L"\\");
  if (plain.ends_with(L'"')) plain = win::Trim(plain.substr(0, plain.size() - 1));
  std::wstring_view path = plain;

  const size_t mark = path.find(kDriveMark);
  if (mark == kNone || mark == 0 || mark != path.rfind(kDriveMark)) return {};
  path.remove_prefix(mark - 1);
  if (paths.CheckPathExist(path)) return {};
  path = CutAtInvalidPathChar(path);
  if (paths.CheckPathExist(path) || BeginsWithProgram(path, paths) || PointsIntoFile(path, paths)) {
    return {};
  }

  const std::wstring_view uncut = path;
  bool applies = false;
  for (const Separator& separator : kSeparators) {
    if (!separator.follows_previous) applies = path.find(separator.text) != kNone;
    if (!applies) continue;
    if (SeparatorCutExists(uncut, separator, paths)) return {};
    path = CutAtSeparator(path, separator);
  }
  // The cuts must not hide a variable, as in C:\Logs\app-%DATE%.txt.
  const std::wstring_view rest = uncut.substr(path.size());
  return HasAnyVariable(rest.substr(0, rest.find(L' '))) ? std::wstring() : std::wstring(path);
}

}  // namespace registry_cleaner
