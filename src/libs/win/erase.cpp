#include "win/erase.h"

#include <string>
#include <vector>

#include "win/find_data.h"
#include "win/held.h"
#include "win/path.h"
#include "win/seam.h"

namespace win {
namespace {

// Erases folder after folder with a stack of its own: a hostile tree can be deeper than the
// thread's stack allows. Each folder is held open from its check until it is deleted.
class Eraser {
 public:
  // Without `erase`, only finds the links.
  Eraser(bool erase, const BeforeEntry& before_entry, const BeforeEntry& before_delete)
      : erase_(erase), before_entry_(before_entry), before_delete_(before_delete) {}

  Removal Run(UniqueHandle root, const std::wstring& path) {
    Enter(std::move(root), ExtendedPath(path));
    while (!stack_.empty()) {
      Level& level = stack_.back();
      if (level.next < level.entries.size()) {
        const FolderEntry entry = level.entries[level.next++];
        EraseEntry(entry);
        continue;
      }
      Level done = std::move(level);
      stack_.pop_back();
      // A folder that keeps anything stays, and so do those around it.
      if (!done.kept && erase_) done.kept = !Note(Dispose(done.folder.get(), plain_));
      if (done.kept && !stack_.empty()) stack_.back().kept = true;
      if (stack_.empty()) root_kept_ = done.kept;
    }
    if (!links_.empty()) return {Removal::Outcome::kFailed, Status(kLinksLeftInside), {}, links_};
    if (first_failure_.ok() && root_kept_) first_failure_ = Status(ERROR_DIR_NOT_EMPTY);
    if (first_failure_.ok()) return {Removal::Outcome::kRemoved};
    return {Removal::Outcome::kFailed, first_failure_};
  }

 private:
  struct Level {
    UniqueHandle folder;
    std::wstring path;   // by which its entries are opened, in the extended form
    std::wstring place;  // where its handle says that it lies
    std::vector<FolderEntry> entries = {};
    size_t next = 0;
    bool kept = false;
  };

  // False for a failure.
  bool Note(Status status) {
    if (!status && !status.NotFound() && first_failure_.ok()) first_failure_ = status;
    return status || status.NotFound();
  }

  void Enter(UniqueHandle folder, std::wstring path) {
    Level level = {.folder = std::move(folder), .path = std::move(path)};
    level.place = PlaceOf(level.folder.get());
    Result<std::vector<FolderEntry>> entries = EntriesOf(level.folder.get());
    level.kept = !Note(entries.status());
    if (entries) level.entries = std::move(*entries);
    stack_.push_back(std::move(level));
  }

  // What lies under `path` now, opened itself, where it lies where its folder lies under its own
  // name: a host's link to a file, which Wine opens as the file that it leads to, does not.
  Result<UniqueHandle> OpenInPlace(const std::wstring& path, const std::wstring& folder_place,
                                   DWORD access) {
    UniqueHandle file(CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                  nullptr));
    if (!file) return Status::LastError();
    // A name that Wine shows without its trailing dots is told by the number that it carries.
    FileState state;
    if (!ReadFileState(file.get(), true, state)) return Status(kNotAsListed);
    if (const Status placed = CheckPlace(file.get(), path, folder_place, state.id.index); !placed) {
      return placed;
    }
    return file;
  }

  // Wine removes a file once its last handle closes, by the path that it was opened by, wherever
  // that leads then: a folder on the way turned into a link since would lead it to another name of
  // the same file, as a hard link of the user's. So the path must still lead to the held file by
  // the same way, with no link on it.
  static std::function<Status(HANDLE)> StillInPlace(const std::wstring& path) {
    return [&path](HANDLE held) {
      const UniqueHandle again(
          CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      FileState now;
      FileState before;
      if (!again || !ReadFileState(again.get(), true, now) || !ReadFileState(held, true, before) ||
          now.id.index != before.id.index || PlaceOf(again.get()) != PlaceOf(held)) {
        return Status(kNotAsListed);
      }
      return Status();
    };
  }

  void EraseEntry(const FolderEntry& entry) {
    const Level& level = stack_.back();
    const std::wstring path = level.path + L'\\' + entry.name;
    const std::wstring folder_place = level.place;
    if (before_entry_) before_entry_(OrdinaryPath(path));
    const DWORD access =
        (erase_ ? DELETE : 0) | FILE_READ_ATTRIBUTES | (entry.folder ? FILE_LIST_DIRECTORY : 0);
    Result<UniqueHandle> file = OpenInPlace(path, folder_place, access);
    DWORD attributes = 0;
    const bool link = file && IsLinkHandle(file->get(), attributes);
    // Wine would remove what a link leads to, also through the link's own handle.
    if (file.status().code() == kNotAsListed || (link && seam::UnderWine())) {
      links_.push_back(OrdinaryPath(path));
      stack_.back().kept = true;
      return;
    }
    if (!file) {
      if (!Note(file.status())) stack_.back().kept = true;
      return;
    }
    if (!link && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // Listed as a file and a folder now: it is entered all the same, since it lies in place.
      if (!entry.folder) {
        file = OpenInPlace(path, folder_place, access | FILE_LIST_DIRECTORY);
        if (!file) {
          if (!Note(file.status())) stack_.back().kept = true;
          return;
        }
      }
      Enter(std::move(*file), path);
      return;
    }
    if (!erase_) return;
    if (before_delete_) before_delete_(OrdinaryPath(path));
    const Status deleted = DisposeOpened(
        std::move(file),
        [&](DWORD extra) { return OpenInPlace(path, folder_place, access | extra); }, plain_,
        seam::UnderWine() ? StillInPlace(path) : std::function<Status(HANDLE)>());
    if (deleted.code() == kNotAsListed) {
      links_.push_back(OrdinaryPath(path));
      stack_.back().kept = true;
    } else if (!Note(deleted)) {
      stack_.back().kept = true;
    }
  }

  const bool erase_;
  const BeforeEntry& before_entry_;
  const BeforeEntry& before_delete_;
  std::vector<Level> stack_;
  std::vector<std::wstring> links_;
  Status first_failure_;
  bool root_kept_ = false;
  bool plain_ = false;
};
}  // namespace

Removal EraseFolder(HANDLE folder, const std::wstring& path, const BeforeEntry& before_entry,
                    const BeforeEntry& before_delete) {
  // A link that the caller holds, opened itself, goes alone; Wine would remove its target instead.
  if (DWORD attributes = 0; IsLinkHandle(folder, attributes)) {
    if (seam::UnderWine()) return {Removal::Outcome::kFailed, Status(ERROR_NOT_SUPPORTED)};
    bool plain = false;
    const Status deleted = Dispose(folder, plain);
    return deleted ? Removal{Removal::Outcome::kRemoved} : RemovalFailed(deleted);
  }
  // The caller keeps its own handle.
  UniqueHandle own;
  if (!DuplicateHandle(GetCurrentProcess(), folder, GetCurrentProcess(), own.put(), 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return {Removal::Outcome::kFailed, Status::LastError()};
  }
  return Eraser(true, before_entry, before_delete).Run(std::move(own), path);
}

std::vector<std::wstring> LinksInFolder(HANDLE folder, const std::wstring& path) {
  UniqueHandle own;
  if (!DuplicateHandle(GetCurrentProcess(), folder, GetCurrentProcess(), own.put(), 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return {};
  }
  return Eraser(false, {}, {}).Run(std::move(own), path).links;
}

}  // namespace win
