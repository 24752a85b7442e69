#include "win/erase.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "win/file.h"
#include "win/find_data.h"
#include "win/held.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/text.h"
#include "win/walk.h"

namespace win {
namespace {

// An entry that is no longer the file or folder that its folder listed under its name, as one
// renamed into that name since: named as `kNotAsListed`, which `OpenEntry` gives for a link.
constexpr DWORD kAnotherEntry = ERROR_OBJECT_ALREADY_EXISTS;

// The path by the names that the host gave the folder that the handle holds, which Wine deletes
// its entries by: the handle's place, with the dots and blanks at the ends of names that a place
// leaves out. Given in another case or in its short form, a path leads Wine to the folder by
// another name, which a program could then rename into that path. Where the two do not match name
// by name, the folder has been renamed since its open: the given path stays, and the check before
// each deletion finds that.
std::wstring HostsPath(const std::wstring& given, const std::wstring& place) {
  const std::vector<std::wstring> names = Split(given, L"\\");
  const std::vector<std::wstring> shown = Split(place, L"\\");
  if (place.empty() || names.size() != shown.size()) return given;
  std::wstring path;
  for (size_t at = 0; at < names.size(); ++at) {
    const std::wstring& name = names[at];
    const std::wstring trimmed = TrimRight(name, kDotsAndBlanks);
    if (!EqualsNoCase(name, shown[at]) && !EqualsNoCase(trimmed, shown[at])) return given;
    path += shown[at];
    if (!EqualsNoCase(name, shown[at])) path += name.substr(trimmed.size());
    if (at + 1 < names.size()) path += L'\\';
  }
  return path;
}

// Erases folder after folder with a stack of its own: a hostile tree can be deeper than the
// thread's stack allows. Each folder is held open from its check until it is deleted, and all in
// it is opened relative to that handle, never by its path: a folder renamed aside and another put
// in its path is never entered.
class Eraser {
 public:
  // Without `erase`, only finds what would be left.
  Eraser(bool erase, const BeforeEntry& before_entry, const BeforeEntry& before_delete)
      : erase_(erase), before_entry_(before_entry), before_delete_(before_delete) {}

  Removal Run(UniqueHandle root, const std::wstring& path) {
    GetSystemTimePreciseAsFileTime(&began_);
    // Without a path for the folder, none of its entries could be looked at again by theirs.
    const std::wstring extended = ExtendedPath(LongPath(path));
    if (extended.empty()) return {Removal::Outcome::kFailed, Status(ERROR_FILENAME_EXCED_RANGE)};
    const std::wstring hosts = HostsPath(extended, PlaceOf(root.get()));
    Enter(std::move(root), hosts, L"", OrdinaryPath(hosts));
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
      if (!done.kept && erase_) DeleteFolder(done);
      if (done.kept && !stack_.empty()) stack_.back().kept = true;
      if (stack_.empty()) root_kept_ = done.kept;
    }
    if (!left_.empty()) return {Removal::Outcome::kFailed, left_.front().why, {}, left_};
    if (first_failure_.ok() && root_kept_) first_failure_ = Status(ERROR_DIR_NOT_EMPTY);
    if (first_failure_.ok()) return {Removal::Outcome::kRemoved};
    return {Removal::Outcome::kFailed, first_failure_};
  }

 private:
  struct Level {
    UniqueHandle folder;
    std::wstring path;   // as checked, in the extended form: what Wine unlinks its entries by
    std::wstring place;  // where its handle says that it lies
    std::wstring name;   // in the folder above, empty for the erased one
    std::wstring long_path;
    uint64_t id = 0;  // of the folder held
    bool id_known = false;
    // A folder on the way had a twin, or one could not be listed, when this one was entered.
    bool twinned = false;
    // A twin, or a folder that would show one, could not be listed: no entry can be told.
    bool unread = false;
    // The folders that Wine shows alike to this one (`TwinsOf`), told from those of the folder
    // above, so that no folder is read twice.
    std::vector<std::wstring> twins = {};
    // The numbers of what lies in folders that Wine shows alike to this one: an entry of one of
    // them here is a link to it, or cannot be told from one.
    std::vector<uint64_t> in_twins = {};
    // What each twin showed of itself when `in_twins` was read: its entries change its times.
    std::vector<FileState> twins_seen = {};
    std::vector<FolderEntry> entries = {};
    // How many of its folders each key of a name stands for (`ShownKey`).
    std::unordered_map<std::wstring, int> shown = {};
    size_t next = 0;
    bool kept = false;
  };

  // False for a failure, which names what stayed at `path`: the user is told of each.
  bool Note(const std::wstring& path, Status status) {
    if (status || status.NotFound()) return true;
    if (first_failure_.ok()) first_failure_ = status;
    if (erase_) left_.push_back({OrdinaryPath(path), status});
    return false;
  }

  void Leave(const std::wstring& path, DWORD why) {
    left_.push_back({OrdinaryPath(path), Status(why)});
    stack_.back().kept = true;
  }

  // `long_path` names the folder as its folders name it, for its twins.
  void Enter(UniqueHandle folder, std::wstring path, std::wstring name, std::wstring long_path) {
    Level level = {.folder = std::move(folder), .path = std::move(path), .name = std::move(name)};
    level.place = PlaceOf(level.folder.get());
    level.id_known = ReadFileIndex(level.folder.get(), level.id);
    level.long_path = std::move(long_path);
    bool unread = false;
    if (stack_.empty()) {
      level.twins = TwinsOf(level.long_path, &unread);
    } else {
      const Level& above = stack_.back();
      // A twin holds twins of its own of the name, each of them one here.
      for (const std::wstring& twin : above.twins) {
        std::ranges::move(FoldersAlikeIn(twin, level.name, &unread), back_inserter(level.twins));
      }
      if (const auto alike = above.shown.find(ShownKey(level.name));
          alike != above.shown.end() && alike->second > 1) {
        for (const FolderEntry& other : above.entries) {
          if (other.folder && other.name != level.name && ShownAlike(other.name, level.name)) {
            level.twins.push_back(above.long_path + L'\\' + other.name);
          }
        }
      }
      unread = unread || above.unread;
    }
    // A twin with no such folder in it has no twins below either.
    std::erase_if(level.twins, [&](const std::wstring& twin) {
      const auto note = [&](const FileInfo& entry) {
        level.in_twins.push_back(entry.id.index);
        return Step::kContinue;
      };
      const Status listed = Walk(twin, {.on_entry = note, .recursive = false, .file_ids = true});
      if (!listed && !listed.NotFound()) unread = true;
      return !listed;
    });
    level.unread = unread;
    level.twinned = !level.twins.empty() || unread;
    level.twins_seen = TwinStates(level);
    Result<std::vector<FolderEntry>> entries = EntriesOf(level.folder.get());
    level.kept = !Note(level.path, entries.status());
    if (entries) level.entries = std::move(*entries);
    for (const FolderEntry& entry : level.entries) {
      if (entry.folder) ++level.shown[ShownKey(entry.name)];
    }
    stack_.push_back(std::move(level));
  }

  // The entry of the folder held, opened itself, where it lies where its folder lies under its own
  // name: a host's link to a file, which Wine opens as the file that it leads to, does not. And
  // only while it is the one that the folder's listing showed: its number, and a file's creation
  // time, which a write moves too; a file or folder renamed into its name since is another.
  Result<UniqueHandle> OpenEntry(Level& level, const FolderEntry& entry, DWORD access,
                                 DWORD share = kShareAll, FileState* seen = nullptr) {
    const std::wstring& name = entry.name;
    Result<UniqueHandle> file = OpenInFolder(level.folder.get(), name, access, share);
    if (!file) return file;
    // A name that Wine shows without its trailing dots is told by the number that it carries.
    FileState state;
    if (!ReadFileState(file->get(), true, state)) {
      return Status(GetFileType(file->get()) == FILE_TYPE_DISK ? kNotAsListed : kNotAFile);
    }
    if (std::ranges::count(level.in_twins, state.id.index) > 0) return Status(kTwinOnTheWay);
    // A twin's file may have come since the folder was entered, as a link's target: the twins are
    // looked at after the open, which has followed the link. One that cannot be listed cannot be
    // told from this folder at all.
    if (level.twinned && (level.unread || InTwinsNow(level, state.id.index))) {
      return Status(kTwinOnTheWay);
    }
    const std::wstring path = level.path + L'\\' + name;
    // The folder's place is what its handle showed, so a link into "Proj" beside it is told.
    if (const Status placed = CheckPlace(file->get(), path, level.place, state.id.index, true);
        !placed) {
      return placed;
    }
    // A file or folder renamed into a folder not listed yet, or written to, since the erase began
    // shows a later time of change. Only the first open looks: taking off a read-only mark moves
    // it, and so does the deletion of another name of a file of several.
    const bool changed = seen && state.links == 1 && CompareFileTime(&state.changed, &began_) > 0;
    // A link made in its stead is left as one.
    const bool listed = !changed && state.id.index == entry.index &&
                        ((state.attributes & FILE_ATTRIBUTE_DIRECTORY) ||
                         CompareFileTime(&state.created, &entry.created) == 0);
    if (DWORD attributes = 0; !listed && !IsLinkHandle(file->get(), attributes)) {
      return Status(state.id.index != entry.index ? kAnotherEntry : kChangedSinceListed);
    }
    if (seen) *seen = state;
    return file;
  }

  static std::vector<FileState> TwinStates(const Level& level) {
    std::vector<FileState> states(level.twins.size());
    for (size_t at = 0; at < level.twins.size(); ++at) {
      const UniqueHandle twin(CreateFileW(ExtendedPath(level.twins[at]).c_str(),
                                          FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS, nullptr));
      if (!twin || !ReadFileState(twin.get(), true, states[at])) states[at] = {};
    }
    return states;
  }

  // Whether a twin that the folder had when it was entered holds a file of that number now, or
  // can no longer be listed. The twins are read again only where one shows a change of its
  // entries, or is another folder now.
  static bool InTwinsNow(Level& level, uint64_t index) {
    std::vector<FileState> now = TwinStates(level);
    const auto same = [](const FileState& a, const FileState& b) {
      return a.id.index == b.id.index && CompareFileTime(&a.modified, &b.modified) == 0 &&
             CompareFileTime(&a.changed, &b.changed) == 0;
    };
    if (std::ranges::equal(now, level.twins_seen, same)) return false;
    level.in_twins.clear();
    for (const std::wstring& twin : level.twins) {
      const auto note = [&](const FileInfo& entry) {
        level.in_twins.push_back(entry.id.index);
        return Step::kContinue;
      };
      const Status listed = Walk(twin, {.on_entry = note, .recursive = false, .file_ids = true});
      if (!listed && !listed.NotFound()) return true;
    }
    level.twins_seen = std::move(now);
    return std::ranges::count(level.in_twins, index) > 0;
  }

  // The folder is no longer where it was checked: nothing more in it is touched.
  void Moved(Level& level) {
    left_.push_back({OrdinaryPath(level.path), Status(kMovedWhileErased)});
    level.kept = true;
    level.next = level.entries.size();
  }

  // The number of the folder that the erase is in, where known.
  const uint64_t* FolderId() const {
    return !stack_.empty() && stack_.back().id_known ? &stack_.back().id : nullptr;
  }

  void DeleteFolder(Level& done) {
    const bool checked = seam::UnderWine();
    const auto reopen = [&](DWORD extra) -> Result<UniqueHandle> {
      if (stack_.empty()) return Status(ERROR_ACCESS_DENIED);
      return OpenInFolder(stack_.back().folder.get(), done.name,
                          DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY | extra);
    };
    const Status deleted = DisposeOpened(std::move(done.folder), reopen, plain_,
                                         checked ? StillAt(done.path, FolderId(), kMovedWhileErased)
                                                 : std::function<Status(HANDLE)>());
    if (deleted.code() == kMovedWhileErased) {
      left_.push_back({OrdinaryPath(done.path), deleted});
      done.kept = true;
    } else if (deleted.code() == ERROR_DIR_NOT_EMPTY) {
      // What came into it after it was listed stays with it.
      left_.push_back({OrdinaryPath(done.path), Status(kChangedSinceListed)});
      done.kept = true;
    } else {
      done.kept = !Note(done.path, deleted);
    }
  }

  void EraseEntry(const FolderEntry& entry) {
    Level& level = stack_.back();
    const std::wstring path = level.path + L'\\' + entry.name;
    if (before_entry_) before_entry_(OrdinaryPath(path));
    const DWORD access =
        (erase_ ? DELETE : 0) | FILE_READ_ATTRIBUTES | (entry.folder ? FILE_LIST_DIRECTORY : 0);
    FileState state;
    Result<UniqueHandle> file = OpenEntry(level, entry, access, kShareAll, &state);
    DWORD attributes = 0;
    const bool link = file && IsLinkHandle(file->get(), attributes);
    // Wine would remove what a link leads to, also through the link's own handle.
    if (file.status().code() == kNotAsListed || (link && seam::UnderWine())) {
      return Leave(path, kLinksLeftInside);
    }
    if (LeftFor(path, file.status())) return;
    if (!file) {
      if (!Note(path, file.status())) level.kept = true;
      return;
    }
    if (!link && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // Listed as a file and a folder now: it is entered all the same, since it lies in place.
      if (!entry.folder) {
        file = OpenEntry(level, entry, access | FILE_LIST_DIRECTORY);
        if (LeftFor(path, file.status())) return;
        if (!file) {
          if (!Note(path, file.status())) level.kept = true;
          return;
        }
      }
      Enter(std::move(*file), path, entry.name, level.long_path + L'\\' + entry.name);
      return;
    }
    if (!erase_) return;
    // Under Wine another's handle puts the deletion off to its close, which then unlinks whatever
    // name of the file lies under the path by then: another name of a hard link, renamed there
    // with its folder. Such a file goes only while no one else holds it.
    DWORD share = kShareAll;
    if (seam::UnderWine() && state.links > 1) {
      share = 0;
      file->reset();
      file = OpenEntry(level, entry, access, share);
      if (LeftFor(path, file.status())) return;
      if (!file) {
        if (!Note(path, file.status())) level.kept = true;
        return;
      }
    }
    if (before_delete_) before_delete_(OrdinaryPath(path));
    const bool checked = seam::UnderWine();
    const Status deleted = DisposeOpened(
        std::move(file),
        [&](DWORD extra) { return OpenEntry(stack_.back(), entry, access | extra, share); }, plain_,
        checked ? StillAt(path, FolderId(), kMovedWhileErased) : std::function<Status(HANDLE)>());
    Level& now = stack_.back();
    if (deleted.code() == kMovedWhileErased ||
        (!deleted && checked && !deleted.NotFound() && !StillThere(path))) {
      Moved(now);
    } else if (deleted.code() == kNotAsListed) {
      Leave(path, kLinksLeftInside);
    } else if (!LeftFor(path, deleted) && !Note(path, deleted)) {
      now.kept = true;
    }
  }

  // Whether the entry is left for what `OpenEntry` found of it, and named so.
  bool LeftFor(const std::wstring& path, const Status& why) {
    switch (why.code()) {
      case kAnotherEntry:
        Leave(path, kNotAsListed);
        return true;
      case kChangedSinceListed:
      case kNotAFile:
      case kTwinOnTheWay:
        Leave(path, why.code());
        return true;
      default:
        return false;
    }
  }

  // Whether anything may still lie under the path: only "not found" says that nothing does.
  static bool StillThere(const std::wstring& path) {
    const Result<DWORD> attributes = Attributes(path);
    return attributes || !attributes.status().NotFound();
  }

  const bool erase_;
  const BeforeEntry& before_entry_;
  const BeforeEntry& before_delete_;
  std::vector<Level> stack_;
  std::vector<Left> left_;
  Status first_failure_;
  bool root_kept_ = false;
  bool plain_ = false;
  FILETIME began_ = {};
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

std::vector<std::wstring> LinksInFolder(HANDLE folder, const std::wstring& path,
                                        const BeforeEntry& before_entry) {
  UniqueHandle own;
  if (!DuplicateHandle(GetCurrentProcess(), folder, GetCurrentProcess(), own.put(), 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return {};
  }
  std::vector<std::wstring> paths;
  // A named pipe leads nowhere: the shell moves and copies it as it is.
  for (const Left& left : Eraser(false, before_entry, {}).Run(std::move(own), path).left) {
    if (left.why.code() != kNotAFile) paths.push_back(left.path);
  }
  return paths;
}

}  // namespace win
