#include "apps/file-tools/engine/file_actions.h"

#include <algorithm>

#include "win/erase.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/held.h"
#include "win/text.h"

namespace file_tools {
namespace {

bool IsShortcut(const std::wstring& path) {
  constexpr std::wstring_view kEndings[] = {L".lnk", L".url", L".pif"};
  return std::ranges::any_of(
      kEndings, [&](std::wstring_view ending) { return win::EndsWithNoCase(path, ending); });
}

// The named pipes and devices at any depth of the folder held, by path, each opened relative to its
// folder's handle, as an erase opens it; no link is entered. Wine lists such a one as an empty
// file, so only those and folders are opened. Folder after folder with a stack of its own: a
// hostile tree can be deeper than the thread's stack allows.
void CollectPipes(HANDLE folder, const std::wstring& path, std::vector<std::wstring>& pipes) {
  struct Level {
    win::UniqueHandle held;  // none for the caller's own
    HANDLE folder;
    std::wstring path;
    std::vector<win::FolderEntry> entries;
    size_t next = 0;
  };
  const auto enter = [](win::UniqueHandle held, HANDLE folder, std::wstring path) {
    win::Result<std::vector<win::FolderEntry>> entries = win::EntriesOf(folder);
    return Level{std::move(held), folder, std::move(path),
                 entries ? std::move(*entries) : std::vector<win::FolderEntry>()};
  };
  std::vector<Level> stack;
  stack.push_back(enter({}, folder, path));
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.entries.size()) {
      stack.pop_back();
      continue;
    }
    const win::FolderEntry& entry = level.entries[level.next++];
    if (!entry.folder && entry.size != 0) continue;
    win::Result<win::UniqueHandle> opened = win::OpenInFolder(
        level.folder, entry.name, FILE_READ_ATTRIBUTES | (entry.folder ? FILE_LIST_DIRECTORY : 0));
    DWORD attributes = 0;
    if (!opened || win::IsLinkHandle(opened->get(), attributes)) continue;
    std::wstring inside = level.path + L'\\' + entry.name;
    if (GetFileType(opened->get()) != FILE_TYPE_DISK) {
      pipes.push_back(std::move(inside));
    } else if (entry.folder) {
      const HANDLE below = opened->get();
      stack.push_back(enter(std::move(*opened), below, std::move(inside)));
    }
  }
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
    if (!options.progress) {
      return win::ListedFiles().Delete(file, options.spare_open_file, options.folders);
    }
    return win::ListedFiles().Delete(file, options.spare_open_file, options.folders,
                                     [&](const std::wstring&) { options.progress(); });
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

win::Removal DestroyFile(const win::Listing& file, const std::function<void()>& progress) {
  return RemoveListed(
      file, {.folders = file.folder, .spare_open_file = !file.folder, .progress = progress});
}

LeftInFolder LeftInListedFolder(const win::Listing& folder, const std::function<void()>& progress) {
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(folder);
  if (!held) return {};
  const win::UniqueHandle listed(ReOpenFile(held->get(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                            win::kShareAll, FILE_FLAG_BACKUP_SEMANTICS));
  if (!listed) return {};
  LeftInFolder left{.links =
                        win::LinksInFolder(listed.get(), folder.path, [&](const std::wstring&) {
                          if (progress) progress();
                        })};
  CollectPipes(listed.get(), folder.path, left.pipes);
  return left;
}

bool IsSpared(const win::Removal& removal) {
  return removal.status.code() == win::kNotAsListed ||
         removal.status.code() == win::kChangedSinceListed;
}

}  // namespace file_tools
