#include "apps/file-tools/engine/file_actions.h"

#include <algorithm>

#include "win/erase.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/text.h"

namespace file_tools {
namespace {

bool IsShortcut(const std::wstring& path) {
  constexpr std::wstring_view kEndings[] = {L".lnk", L".url", L".pif"};
  return std::ranges::any_of(
      kEndings, [&](std::wstring_view ending) { return win::EndsWithNoCase(path, ending); });
}

win::Removal NotOpened(const win::Status& status) {
  return {status.NotFound() ? win::Removal::Outcome::kAlreadyGone : win::Removal::Outcome::kFailed,
          status};
}

}  // namespace

bool IsAnotherFile(const std::wstring& source, const std::wstring& target) {
  if (win::TestPresence(target) == win::Presence::kMissing) return true;
  const auto source_id = win::QueryFileId(source);
  const auto target_id = win::QueryFileId(target);
  return source_id && target_id && *source_id != *target_id;
}

bool IsOrdinaryFile(const std::wstring& path) {
  constexpr DWORD kSpecial =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return !(win::Attributes(path).value_or(kSpecial) & kSpecial);
}

win::Removal RemoveListed(const win::Listing& file, const win::RemoveOptions& options) {
  // For good, a file goes through the very handle that was checked, and a folder's content
  // through handles of its own.
  if (!options.recycle) {
    return win::ListedFiles().Delete(file, options.spare_open_file, options.folders);
  }
  // Held until the shell is done, with the way to it, which the shell takes by path.
  const win::Result<win::HeldWay> way = win::HoldWay(file);
  if (!way) return NotOpened(way.status());
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(file, *way);
  if (!held) return NotOpened(held.status());
  win::RemoveOptions checked = options;
  checked.held = held->get();
  return win::Remove(file.path, checked);
}

win::Removal RecycleFile(const win::Listing& file, HWND owner) {
  if (IsShortcut(file.path)) return {win::Removal::Outcome::kDeclined};
  // Checked first: a link that has taken the listed file's name is another file, and is spared.
  const win::Result<win::HeldWay> way = win::HoldWay(file);
  if (!way) return NotOpened(way.status());
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(file, *way);
  if (!held) return NotOpened(held.status());
  // The shell can take what a folder link leads to along with the link.
  if (DWORD attributes = 0; win::IsLinkHandle(held->get(), attributes)) {
    return {win::Removal::Outcome::kFailed, win::Status(ERROR_NOT_SUPPORTED)};
  }
  return win::Remove(file.path, {.recycle = true,
                                 .warn_if_not_recyclable = true,
                                 .folders = true,
                                 .owner = owner,
                                 .held = held->get()});
}

win::Removal DestroyFile(const win::Listing& file) {
  return RemoveListed(file, {.folders = file.folder, .spare_open_file = !file.folder});
}

std::vector<std::wstring> LinksInListedFolder(const win::Listing& folder) {
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(folder);
  if (!held) return {};
  const win::UniqueHandle listed(ReOpenFile(held->get(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                            win::kShareAll, FILE_FLAG_BACKUP_SEMANTICS));
  return listed ? win::LinksInFolder(listed.get(), folder.path) : std::vector<std::wstring>();
}

bool IsSpared(const win::Removal& removal) {
  return removal.status.code() == win::kNotAsListed ||
         removal.status.code() == win::kChangedSinceListed;
}

}  // namespace file_tools
