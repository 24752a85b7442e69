#include "win/listing.h"

#include <winternl.h>

#include <string_view>
#include <vector>

#include "win/find_data.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/sized_text.h"
#include "win/text.h"
#include "win/walk.h"

namespace win {
namespace {

Status AsListed(Status why) { return why.NotFound() ? why : Status(kNotAsListed); }

// What the handle shows of the file now: all from the open handle at next to no cost, but the
// volume's serial number, which takes a round trip to the volume's driver that costs several times
// the open itself.
bool ReadState(HANDLE file, bool volume_known, FileState& state) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  static const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  FILE_INTERNAL_INFORMATION internal;
  FILE_BASIC_INFORMATION basic;
  FILE_STANDARD_INFORMATION standard;
  IO_STATUS_BLOCK io;
  if (query(file, &io, &internal, sizeof internal, FileInternalInformation) < 0 ||
      query(file, &io, &basic, sizeof basic, FileBasicInformation) < 0 ||
      query(file, &io, &standard, sizeof standard, FileStandardInformation) < 0) {
    return false;
  }
  state = {.id = {0, static_cast<uint64_t>(internal.IndexNumber.QuadPart)},
           .attributes = basic.FileAttributes,
           .created = AsFileTime(basic.CreationTime),
           .modified = AsFileTime(basic.LastWriteTime),
           .changed = AsFileTime(basic.ChangeTime),
           .size = static_cast<uint64_t>(standard.EndOfFile.QuadPart)};
  if (volume_known) return true;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return false;
  state.id.volume = info.dwVolumeSerialNumber;
  return true;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The headers offer it only to builds for later systems than the oldest that this one runs on.
constexpr auto kDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

Removal Failed(Status why) {
  return {why.NotFound() ? Removal::Outcome::kAlreadyGone : Removal::Outcome::kFailed, why};
}

// Zero would leave the attributes as they are.
Status SetHandleAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic = {};
  basic.FileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
  return Status::Of(SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic));
}

// Unlinks the name at once even where another holds the file, and passes over a read-only mark.
// Older systems, Wine and some volumes do not know it; `plain` then says to use the older kind.
Status Dispose(HANDLE file, bool& plain) {
  if (!plain) {
    FILE_DISPOSITION_INFO_EX dispose = {FILE_DISPOSITION_FLAG_DELETE |
                                        FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                        FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
    if (SetFileInformationByHandle(file, kDispositionInfoEx, &dispose, sizeof dispose)) return {};
    const Status why = Status::LastError();
    if (why.code() != ERROR_INVALID_PARAMETER && why.code() != ERROR_NOT_SUPPORTED) return why;
    plain = true;
  }
  FILE_DISPOSITION_INFO dispose = {TRUE};
  return Status::Of(
      SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose));
}

Status DisposeReadOnly(HANDLE file, bool& plain) {
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
    return Status::LastError();
  }
  const DWORD kept = basic.FileAttributes;
  if (!(kept & FILE_ATTRIBUTE_READONLY)) return Status(ERROR_ACCESS_DENIED);
  if (const Status writable = SetHandleAttributes(file, kept & ~FILE_ATTRIBUTE_READONLY);
      !writable) {
    return writable;
  }
  const Status deleted = Dispose(file, plain);
  // A file that stays keeps its mark.
  if (!deleted) SetHandleAttributes(file, kept).Ignore();
  return deleted;
}

// Deletes the file, checked, through its handle. A read-only mark that the system would not pass
// over comes off first. Windows takes it off only through a handle that may change attributes,
// which Wine refuses to a read-only file; Wine takes it off through the first. With
// `still_there`, the deletion is taken back, before the handle closes, where that says no.
Status DisposeOpened(Result<UniqueHandle> file,
                     const std::function<Result<UniqueHandle>(DWORD extra_access)>& reopen,
                     bool& plain, const std::function<Status(HANDLE)>& still_there = {}) {
  if (!file) return file.status();
  Status deleted = Dispose(file->get(), plain);
  if (deleted.code() == ERROR_ACCESS_DENIED) deleted = DisposeReadOnly(file->get(), plain);
  if (deleted.code() == ERROR_ACCESS_DENIED) {
    file->reset();
    file = reopen(FILE_WRITE_ATTRIBUTES);
    if (!file) return file.status();
    deleted = DisposeReadOnly(file->get(), plain);
  }
  if (deleted && still_there) {
    if (const Status there = still_there(file->get()); !there) {
      FILE_DISPOSITION_INFO keep = {FALSE};
      if (!SetFileInformationByHandle(file->get(), FileDispositionInfo, &keep, sizeof keep)) {
        return Status::LastError();
      }
      return there;
    }
  }
  return deleted;
}

// The place in `path`, from `from` on, past the folders that lie on the way to `folder` too.
size_t PastSharedFolders(std::wstring_view path, std::wstring_view folder, size_t from) {
  size_t past = from;
  for (size_t end = path.find(L'\\', from); end != path.npos && end <= folder.size();
       end = path.find(L'\\', end + 1)) {
    if (end < folder.size() && folder[end] != L'\\') break;
    if (path.substr(0, end) != folder.substr(0, end)) break;
    past = end + 1;
  }
  return past;
}

// Where the handle says that the file or folder lies, in its extended form; empty where the
// system cannot tell.
std::wstring PlaceOf(HANDLE file) {
  std::wstring place = SizedText([&](wchar_t* buffer, DWORD size) {
    return GetFinalPathNameByHandleW(file, buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
  if (!place.empty()) return place;
  // Wine asks for the name into a buffer of the old path limit, and fails deeper down; the object's
  // own name has no limit, and there names the drive.
  using Query = NTSTATUS(NTAPI*)(HANDLE, OBJECT_INFORMATION_CLASS, void*, ULONG, ULONG*);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryObject")));
  std::wstring buffer(sizeof(UNICODE_STRING) / sizeof(wchar_t) + 0x8000, L'\0');
  ULONG length = 0;
  if (!query || query(file, static_cast<OBJECT_INFORMATION_CLASS>(1), buffer.data(),
                      static_cast<ULONG>(buffer.size() * sizeof(wchar_t)), &length) < 0) {
    return L"";
  }
  const UNICODE_STRING& name = *reinterpret_cast<const UNICODE_STRING*>(buffer.data());
  const std::wstring_view whole(name.Buffer, name.Length / sizeof(wchar_t));
  if (!whole.starts_with(L"\\??\\")) return L"";
  return L"\\\\?\\" + std::wstring(whole.substr(4));
}

std::wstring PlaceOfFolder(const std::wstring& folder_path) {
  const UniqueHandle folder(CreateFileW(ExtendedPath(folder_path).c_str(), FILE_READ_ATTRIBUTES,
                                        kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return folder ? PlaceOf(folder.get()) : L"";
}

std::wstring FolderPlace(const std::wstring& path) { return PlaceOfFolder(ParentFolder(path)); }

// Where the walked folder lies, without the "\" at the end.
std::wstring WalkedPlace(const Listing& listing) {
  std::wstring place = PlaceOfFolder(listing.path.substr(0, listing.walked));
  if (place.ends_with(L'\\')) place.pop_back();
  return place;
}

// Where the listed file's folder lies, told from where the walked folder lies: opening the folder
// by its path would follow a link made there since its way was checked.
std::wstring PlaceBelow(const Listing& listing, const std::wstring& walked_place) {
  const std::wstring_view path = listing.path;
  const size_t end = path.rfind(L'\\');
  const std::wstring_view below = end != path.npos && end > listing.walked
                                      ? path.substr(listing.walked, end - listing.walked)
                                      : std::wstring_view();
  if (walked_place.empty() || listing.walked == 0) return FolderPlace(listing.path);
  std::wstring place = walked_place;
  if (below.empty()) return place;
  if (below.find(L'~') == below.npos) return place.append(L"\\").append(below);
  // A name that may be a short form is made long by the names in each folder, which, unlike an
  // open of the folder, follows no link on the way.
  const std::wstring walked = LongPath(listing.path.substr(0, listing.walked - 1)) + L'\\';
  const std::wstring folder = LongPath(std::wstring(path.substr(0, end)));
  if (!folder.starts_with(walked)) return FolderPlace(listing.path);
  return place.append(L"\\").append(folder, walked.size());
}

constexpr std::wstring_view kDotsAndBlanks = L". ";

// Wine names a place without the dots and blanks at the end of its name, so "a.bin." and a host's
// link of that name to "a.bin" or "a.bin.." beside show one place, and both are listed with the
// target's number. The name is the file's own only where no other name in the folder that Wine
// shows alike is listed with that number; a folder that is another by now has no file of the
// listed name with it.
bool IsOnlyNameAlike(const Listing& listing, uint64_t index) {
  const std::wstring name = FileName(listing.path);
  const std::wstring shown = TrimRight(name, kDotsAndBlanks);
  bool own = false;
  bool other = false;
  const auto compare = [&](const FileInfo& entry) {
    if (entry.id.index == index && EqualsNoCase(TrimRight(entry.name(), kDotsAndBlanks), shown)) {
      (entry.name() == name ? own : other) = true;
    }
    return Step::kContinue;
  };
  const Status listed =
      Walk(ParentFolder(listing.path), {.on_entry = compare, .recursive = false, .file_ids = true});
  return listed && own && !other;
}

// Whether the folder that a handle shows is `folder`, whose names on the way may end in dots and
// blanks that Wine leaves out. The way there has been found free of links, so no folder of a name
// alike can stand in for one of them.
bool IsSameFolderAsShown(std::wstring_view shown, std::wstring_view folder) {
  if (EqualsNoCase(shown, folder)) return true;
  const std::vector<std::wstring> shown_names = Split(shown, L"\\");
  const std::vector<std::wstring> names = Split(folder, L"\\");
  if (shown_names.size() != names.size()) return false;
  for (size_t at = 0; at < names.size(); ++at) {
    if (!EqualsNoCase(shown_names[at], names[at]) &&
        !EqualsNoCase(shown_names[at], TrimRight(names[at], kDotsAndBlanks))) {
      return false;
    }
  }
  return true;
}

// Wine passes a host's link to a file off as the file that it leads to, and reads, writes and
// deletes that file in its stead; only the place that the handle shows tells it. The file lies
// under its listed name in the folder that its listed folder is, or it is not the listed one.
// Where the system cannot say where a file lies, no link of that kind is known there either.
Status CheckPlace(HANDLE file, const Listing& listing, const std::wstring& folder_place,
                  uint64_t index) {
  const std::wstring place = PlaceOf(file);
  if (place.empty() || folder_place.empty()) return {};
  const std::wstring_view folder =
      std::wstring_view(folder_place)
          .substr(0, folder_place.size() - folder_place.ends_with(L'\\'));
  if (place.rfind(L'\\') == place.npos) return Status(kNotAsListed);
  const std::wstring_view name = std::wstring_view(place).substr(place.rfind(L'\\') + 1);
  if (!IsSameFolderAsShown(place.substr(0, place.size() - name.size() - 1), folder)) {
    return Status(kNotAsListed);
  }
  // A name given in its 8.3 form is the long one's.
  if (EqualsNoCase(name, FileName(listing.path)) ||
      EqualsNoCase(name, FileName(LongPath(listing.path)))) {
    return {};
  }
  const std::wstring listed_name = FileName(listing.path);
  if (listed_name.find_last_not_of(kDotsAndBlanks) + 1 < listed_name.size() &&
      EqualsNoCase(name, TrimRight(listed_name, kDotsAndBlanks)) &&
      IsOnlyNameAlike(listing, index)) {
    return {};
  }
  return Status(kNotAsListed);
}

Status CheckSame(HANDLE file, const Listing& listing, bool volume_known,
                 const std::wstring& folder_place) {
  FileState now;
  if (!ReadState(file, volume_known, now)) return Status(kNotAsListed);
  if (const Status same = CompareWithListing(now, listing, volume_known); !same) return same;
  return CheckPlace(file, listing, folder_place, now.id.index);
}

Result<UniqueHandle> OpenIfSame(const Listing& listing, bool volume_known,
                                const std::wstring& folder_place,
                                DWORD access = FILE_READ_ATTRIBUTES, DWORD share = kShareAll) {
  UniqueHandle file(
      CreateFileW(ExtendedPath(listing.path).c_str(), access, share, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  // A file in use or out of bounds says so; it is not for that another file.
  if (!file) return Status::LastError();
  if (const Status same = CheckSame(file.get(), listing, volume_known, folder_place); !same) {
    return same;
  }
  return file;
}

// The names in a folder, read through its handle, and whether each is a folder there.
struct Entry {
  std::wstring name;
  bool folder = false;
};

Result<std::vector<Entry>> EntriesOf(HANDLE folder) {
  std::vector<uint64_t> records((16 << 10) / sizeof(uint64_t));  // aligned as the records are
  std::vector<Entry> entries;
  for (bool first = true;; first = false) {
    if (const Status read = ReadDirectoryRecords(folder, records, first); !read) {
      if (read.code() == ERROR_NO_MORE_FILES || read.code() == ERROR_FILE_NOT_FOUND) return entries;
      return read;
    }
    const auto* bytes = reinterpret_cast<const std::byte*>(records.data());
    for (size_t next = 0;;) {
      const auto& record = *reinterpret_cast<const FILE_ID_FULL_DIR_INFORMATION*>(bytes + next);
      const std::wstring_view name(record.FileName, record.FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..") {
        entries.push_back(
            {std::wstring(name), (record.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                                     !IsLinkMark(record.FileAttributes, record.EaSize)});
      }
      if (record.NextEntryOffset == 0) break;
      next += record.NextEntryOffset;
    }
  }
}

bool IsLinkHandle(HANDLE file, DWORD& attributes) {
  FILE_ATTRIBUTE_TAG_INFO tag = {};
  if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag)) return false;
  attributes = tag.FileAttributes;
  return IsLinkMark(tag.FileAttributes, tag.ReparseTag);
}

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
        const Entry entry = level.entries[level.next++];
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
    std::vector<Entry> entries = {};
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
    Result<std::vector<Entry>> entries = EntriesOf(level.folder.get());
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
    if (!ReadState(file.get(), true, state)) return Status(kNotAsListed);
    if (const Status placed =
            CheckPlace(file.get(), Listing{.path = path}, folder_place, state.id.index);
        !placed) {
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
      if (!again || !ReadState(again.get(), true, now) || !ReadState(held, true, before) ||
          now.id.index != before.id.index || PlaceOf(again.get()) != PlaceOf(held)) {
        return Status(kNotAsListed);
      }
      return Status();
    };
  }

  void EraseEntry(const Entry& entry) {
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

Listing ListingOf(const FileInfo& entry, size_t walked) {
  return {.path = entry.path,
          .walked = walked,
          .id = entry.id,
          .created = entry.created,
          .modified = entry.modified,
          .size = entry.size,
          .changed = entry.changed,
          .folder = entry.IsFolder()};
}

Result<Listing> ListFile(const std::wstring& path, size_t walked) {
  const UniqueHandle file(CreateFileW(
      ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return Status::LastError();
  return ListFile(file.get(), path, walked);
}

Result<Listing> ListFile(HANDLE file, const std::wstring& path, size_t walked) {
  FileState state;
  if (!ReadState(file, false, state)) return Status(ERROR_NOT_SUPPORTED);
  return Listing{.path = path,
                 .walked = walked,
                 .id = state.id,
                 .created = state.created,
                 .modified = state.modified,
                 .size = state.size,
                 .changed = state.changed,
                 .folder = (state.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

Removal DeleteFileLyingThere(const std::wstring& path, size_t walked) {
  const Result<Listing> listed = ListFile(path, walked);
  if (!listed) return Failed(listed.status());
  if (listed->folder) return {Removal::Outcome::kFailed, Status(ERROR_ACCESS_DENIED)};
  return ListedFiles().Delete(*listed, /*spare_open_file=*/false);
}

Status CompareWithListing(const FileState& now, const Listing& listing, bool volume_known) {
  const bool folder = now.attributes & FILE_ATTRIBUTE_DIRECTORY;
  // Times are compared whole: one far outside the usual range is still the one that was listed.
  const auto same_time = [](FILETIME a, FILETIME b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
  };
  if (now.id.index != listing.id.index || (!volume_known && now.id.volume != listing.id.volume) ||
      folder != listing.folder) {
    return Status(kNotAsListed);
  }
  // Wine moves a folder's creation time with its last write, and so with its content.
  if (!same_time(now.created, listing.created) &&
      (!folder || same_time(now.modified, listing.modified))) {
    return Status(kNotAsListed);
  }
  // A new file given the old one's number, name, size and time of writing still shows a later
  // change, which Wine cannot set at all. A folder's times move with its content, whose change
  // tells it as changed.
  const bool change_seen = listing.changed.dwLowDateTime || listing.changed.dwHighDateTime;
  if (now.size != listing.size || !same_time(now.modified, listing.modified) ||
      (change_seen && !same_time(now.changed, listing.changed))) {
    return Status(kChangedSinceListed);
  }
  return {};
}

Result<UniqueHandle> OpenListedFile(const Listing& listing) {
  if (const Status way = ReachWithoutLink(listing.path, listing.walked); !way) {
    return AsListed(way);
  }
  return OpenIfSame(listing, false, PlaceBelow(listing, WalkedPlace(listing)));
}

Result<HeldForWriting> HeldForWriting::Open(std::wstring_view path, size_t walked, HANDLE held) {
  BY_HANDLE_FILE_INFORMATION listed;
  if (!held || !GetFileInformationByHandle(held, &listed)) return Status(kNotAsListed);
  UniqueHandle file(CreateFileW(ExtendedPath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return Status::LastError();
  BY_HANDLE_FILE_INFORMATION now;
  if (!GetFileInformationByHandle(file.get(), &now) ||
      now.dwVolumeSerialNumber != listed.dwVolumeSerialNumber ||
      now.nFileIndexHigh != listed.nFileIndexHigh || now.nFileIndexLow != listed.nFileIndexLow) {
    return Status(kNotAsListed);
  }
  return HeldForWriting(File(std::move(file)), std::wstring(path),
                        walked ? walked : PathRoot(path).size());
}

Status HeldForWriting::CheckWay() const {
  if (const Status way = ReachWithoutLink(path_, walked_); !way) return AsListed(way);
  const Result<FileId> there = QueryFileId(path_);
  if (!there) return AsListed(there.status());
  const Result<FileId> self = file_.Id();
  return self && *self == *there ? Status() : Status(kNotAsListed);
}

Status HeldForWriting::Rename(std::wstring_view name) {
  // Wine renames by the path: no folder on it may be swapped between the check and the rename.
  const Result<HeldWay> held_way = HeldWay::Hold(path_, walked_);
  if (!held_way) return AsListed(held_way.status());
  if (const Status way = CheckWay(); !way) return way;
  const std::wstring next = JoinPath(ParentFolder(path_), name);
  // The system's own form of the path: Wine takes no bare name there.
  const std::wstring full = L"\\??\\" + ExtendedPath(next).substr(4);
  std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + full.size() * sizeof(wchar_t));
  auto& rename = *reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename.ReplaceIfExists = FALSE;
  rename.RootDirectory = nullptr;
  rename.FileNameLength = static_cast<DWORD>(full.size() * sizeof(wchar_t));
  full.copy(rename.FileName, full.size());
  if (!SetFileInformationByHandle(file_.get(), FileRenameInfo, &rename,
                                  static_cast<DWORD>(buffer.size()))) {
    return Status::LastError();
  }
  path_ = next;
  return {};
}

Status HeldForWriting::Delete() {
  // Wine unlinks the path when the handle closes, so the way is held until then.
  const Result<HeldWay> held_way = HeldWay::Hold(path_, walked_);
  if (!held_way) return AsListed(held_way.status());
  if (const Status way = CheckWay(); !way) return way;
  FILE_DISPOSITION_INFO dispose = {TRUE};
  const Status deleted = Status::Of(
      SetFileInformationByHandle(file_.get(), FileDispositionInfo, &dispose, sizeof dispose));
  if (deleted) file_.Close();
  return deleted;
}

bool LiesElsewhere(const std::wstring& path) {
  // Followed, as the copy would follow it.
  const UniqueHandle file(CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return false;
  const std::wstring place = PlaceOf(file.get());
  if (place.empty()) return false;
  const std::wstring here = ExtendedPath(LongPath(path));
  const size_t end = here.rfind(L'\\');
  const size_t place_end = place.rfind(L'\\');
  return end == here.npos || place_end == place.npos ||
         !IsSameFolderAsShown(std::wstring_view(place).substr(0, place_end),
                              std::wstring_view(here).substr(0, end)) ||
         !EqualsNoCase(TrimRight(std::wstring_view(place).substr(place_end + 1), kDotsAndBlanks),
                       TrimRight(std::wstring_view(here).substr(end + 1), kDotsAndBlanks));
}

Result<HeldWay> HeldWay::Hold(const Listing& listing) { return Hold(listing.path, listing.walked); }

Result<HeldWay> HeldWay::Hold(const std::wstring& path, size_t walked) {
  if (walked == 0) walked = PathRoot(path).size();
  std::vector<UniqueHandle> folders;
  // Reading is what takes part in the sharing: a handle that only reads attributes would let a
  // rename pass.
  for (size_t end = walked - 1; end != path.npos && end < path.rfind(L'\\') + 1;
       end = path.find(L'\\', end + 1)) {
    if (end < PathRoot(path).size()) continue;
    UniqueHandle folder(CreateFileW(
        ExtendedPath(path.substr(0, end)).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!folder) return Status::LastError();
    folders.push_back(std::move(folder));
  }
  return HeldWay(std::move(folders));
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing) {
  return Open(listing, FILE_READ_ATTRIBUTES, kShareAll);
}

Removal ListedFiles::Delete(const Listing& listing, bool spare_open_file, bool whole_folder) {
  if (whole_folder && listing.folder) {
    Result<UniqueHandle> folder =
        Open(listing, DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY, kShareAll);
    if (!folder) return Failed(folder.status());
    return EraseFolder(folder->get(), listing.path);
  }
  // An exclusive open is the test that nobody else has the file open. Deleting needs no read
  // access, which would have the system open the file's data too.
  const DWORD share = spare_open_file ? 0 : kShareAll;
  const auto open = [&](DWORD extra) {
    return Open(listing, DELETE | FILE_READ_ATTRIBUTES | extra, share);
  };
  const Status deleted = DisposeOpened(open(0), open, plain_disposition_);
  if (!deleted) return Failed(deleted);
  return {Removal::Outcome::kRemoved};
}

Status ListedFiles::Check(HANDLE file, const Listing& listing) {
  if (const Status way = CheckWay(listing); !way) return way;
  const Status same = CheckSame(file, listing, volume_seen_, folder_place_);
  SeenVolume(same.ok());
  return same;
}

Status ListedFiles::CheckWay(const Listing& listing) {
  const std::wstring_view path = listing.path;
  const std::wstring_view start = path.substr(0, listing.walked);
  if (start != start_ || listing.id.volume != volume_) {
    start_ = start;
    volume_ = listing.id.volume;
    volume_seen_ = false;
    plain_disposition_ = false;
    folder_.clear();
    start_place_known_ = false;
  }
  const std::wstring_view folder = path.substr(0, path.rfind(L'\\'));
  // A check older than a moment, as after a question to the user, is made again: the folder may
  // have turned into a link since, perhaps to another volume, where the same index is another file.
  const uint64_t now = GetTickCount64();
  // Nor is the walked folder itself checked, which may as well have become a link to another
  // volume; a run reads the volume again after a moment.
  if (now - volume_checked_at_ > kWayTrustMs) volume_seen_ = false;
  const bool fresh = now - way_checked_at_ <= kWayTrustMs;
  // A folder found gone may be back under its name, renamed back; its files are not counted as
  // gone for that.
  if (fresh && folder == folder_ && !way_.NotFound()) return way_ ? Status() : AsListed(way_);
  // The folders that this way shares with the last one, found sound a moment ago, are not asked
  // again; that moment still counts from their own check.
  const size_t from =
      fresh && way_ ? PastSharedFolders(path, folder_, listing.walked) : listing.walked;
  if (from == listing.walked) way_checked_at_ = now;
  folder_.assign(folder);
  way_ = ReachWithoutLink(path, from);
  folder_place_ = way_ ? PlaceOnTheWay(listing, now) : L"";
  return way_ ? Status() : AsListed(way_);
}

// Below the walked folder the way has just been found free of links, so a folder there lies where
// the walked folder lies, under the names of its path. That costs no open of each folder, and a
// file reached through a link made since is still told by its place. Only a name that may be a
// short form is left to the system. The walked folder's own place is taken again after a moment.
std::wstring ListedFiles::PlaceOnTheWay(const Listing& listing, uint64_t now) {
  if (!start_place_known_ || now - start_place_at_ > kWayTrustMs) {
    start_place_ = WalkedPlace(listing);
    start_place_known_ = true;
    start_place_at_ = now;
  }
  return PlaceBelow(listing, start_place_);
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing, DWORD access, DWORD share) {
  if (const Status way = CheckWay(listing); !way) return way;
  Result<UniqueHandle> file = OpenIfSame(listing, volume_seen_, folder_place_, access, share);
  SeenVolume(file.ok());
  return file;
}

Removal EraseFolder(HANDLE folder, const std::wstring& path, const BeforeEntry& before_entry,
                    const BeforeEntry& before_delete) {
  // A link that the caller holds, opened itself, goes alone; Wine would remove its target instead.
  if (DWORD attributes = 0; IsLinkHandle(folder, attributes)) {
    if (seam::UnderWine()) return {Removal::Outcome::kFailed, Status(ERROR_NOT_SUPPORTED)};
    bool plain = false;
    const Status deleted = Dispose(folder, plain);
    return deleted ? Removal{Removal::Outcome::kRemoved} : Failed(deleted);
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

void ListedFiles::SeenVolume(bool same) {
  // Below the walked folder nothing leads to another volume but a link.
  if (same && !volume_seen_) volume_checked_at_ = GetTickCount64();
  volume_seen_ = volume_seen_ || same;
}

}  // namespace win
