#include "apps/file-tools/engine/file_actions.h"

#include <algorithm>

#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/shell_file.h"
#include "win/text.h"

namespace file_tools {
namespace {

bool IsShortcut(const std::wstring& path) {
  constexpr std::wstring_view kEndings[] = {L".lnk", L".url", L".pif"};
  return std::ranges::any_of(
      kEndings, [&](std::wstring_view ending) { return win::EndsWithNoCase(path, ending); });
}

bool IsGone(const std::wstring& path) { return win::TestPresence(path) == win::Presence::kMissing; }

// In doubt the answer is no: after copying a file onto itself, deleting the source would lose it.
bool IsAnotherFile(const std::wstring& source, const std::wstring& target) {
  if (IsGone(target)) return true;
  const auto source_id = win::QueryFileId(source);
  const auto target_id = win::QueryFileId(target);
  return source_id && target_id && *source_id != *target_id;
}

}  // namespace

bool IsOrdinaryFile(const std::wstring& path) {
  constexpr DWORD kSpecial =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return !(win::Attributes(path).value_or(kSpecial) & kSpecial);
}

win::Removal RecycleFile(const std::wstring& path, HWND owner) {
  if (IsShortcut(path)) return {win::Removal::Outcome::kDeclined};
  return win::Remove(
      path, {.recycle = true, .warn_if_not_recyclable = true, .folders = true, .owner = owner});
}

std::vector<TickedFile> TickedFiles(const ResultTable& table) {
  std::vector<TickedFile> files;
  for (size_t row = 0; row < table.size(); ++row) {
    if (table[row].ticked) files.push_back({row + 1, table[row].path()});
  }
  return files;
}

Disposal MoveToFolder(std::wstring folder, HWND owner) {
  return [folder, owner, previous_name = std::wstring()](const TickedFile& file) mutable {
    const std::wstring name = win::FileName(file.path);
    const bool repeated = std::exchange(previous_name, name) == name;
    const std::wstring target =
        win::JoinPath(folder, repeated ? win::Format(L"{}-{}", file.position, name) : name);
    if (IsGone(file.path)) return true;
    return IsAnotherFile(file.path, target) && win::ShellCopyFile(file.path, target, owner) &&
           win::Remove(file.path).gone();
  };
}

Disposal MoveToRecycleBin(HWND owner) {
  return [owner](const TickedFile& file) { return RecycleFile(file.path, owner).gone(); };
}

Disposal DeleteForGood() {
  return [](const TickedFile& file) { return win::Remove(file.path).gone(); };
}

}  // namespace file_tools
