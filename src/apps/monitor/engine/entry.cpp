#include "apps/monitor/engine/entry.h"

#include <algorithm>

#include "win/exists.h"
#include "win/path.h"
#include "win/text.h"

namespace monitor {
namespace {

constexpr std::wstring_view kExe = L".exe";

// Takes the first field, and its comma, off `rest`.
std::wstring_view TakeField(std::wstring_view& rest) {
  const std::wstring_view field = rest.substr(0, rest.find(L','));
  rest.remove_prefix(std::min(field.size() + 1, rest.size()));
  return field;
}

bool IsSurrogate(wchar_t c) { return IS_HIGH_SURROGATE(c) || IS_LOW_SURROGATE(c); }

}  // namespace

Entry Entry::FromLine(std::wstring_view line) {
  const std::wstring_view root = TakeField(line);
  const std::wstring_view name = TakeField(line);
  Entry entry{Place::kMachineKey32, std::wstring(name), std::wstring(line)};
  if (root == L"HKCU") entry.place = Place::kUserKey;
  if (root == L"s") entry.place = Place::kStartupFolder;
  return entry;
}

std::wstring_view Entry::Root() const {
  if (IsShortcut()) return L"s";
  return place == Place::kUserKey ? L"HKCU" : L"HKLM";
}

std::wstring Entry::Line() const {
  std::wstring line = OnOneLine(std::wstring(Root()) + L',' + name + L',' + data);
  // Half a surrogate pair is the one thing that a list file cannot hold.
  return std::ranges::any_of(line, IsSurrogate) ? win::FromUtf8(win::ToUtf8(line)) : line;
}

std::wstring Entry::ProgramPath() const {
  if (IsShortcut()) return data;
  const std::wstring command = win::Trim(win::ExpandEnvironment(data));
  if (command.starts_with(L'"')) return command.substr(1, command.find(L'"', 1) - 1);
  const std::wstring bare = win::Replace(command, L"\"", L"");
  if (const size_t exe = win::FindNoCase(bare, kExe); exe != bare.npos) {
    return bare.substr(0, exe + kExe.size());
  }
  return bare.empty() || win::IsFile(bare) ? bare : bare + std::wstring(kExe);
}

std::wstring OnOneLine(std::wstring text) {
  std::ranges::replace_if(
      text, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\0'; }, L' ');
  return text;
}

}  // namespace monitor
