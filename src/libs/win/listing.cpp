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

Status AsListed(Status why) {
  return why.NotFound() || why.code() == ERROR_FILENAME_EXCED_RANGE ? why : Status(kNotAsListed);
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

// Wine shows a host's link to a file in a twin of a folder on the way, one whose name differs
// only in dots or blanks at its end or in case, in the link's own place: only the numbers in the
// twins tell it.
// With `alone`, no other name in the file's folder can be one shown alike with its number
// (`SeenAloneIn`).
Status CheckSame(HANDLE file, const Listing& listing, bool volume_known,
                 const std::wstring& folder_place, TwinNumbers& twins, HANDLE folder = nullptr,
                 bool alone = false) {
  FileState now;
  if (!ReadFileState(file, volume_known, now)) {
    return Status(GetFileType(file) == FILE_TYPE_DISK ? kNotAsListed : kNotAFile);
  }
  if (const Status same = CompareWithListing(now, listing, volume_known); !same) return same;
  if (const Status placed = CheckPlace(file, listing.path, folder_place, now.id.index); !placed) {
    return placed;
  }
  if (seam::UnderWine() && twins.MayHold(listing.path, now.id.index, folder, alone)) {
    return Status(kTwinOnTheWay);
  }
  return {};
}

// In `folder`, where the caller holds the listed file's folder, else by the path.
Result<UniqueHandle> OpenIfSame(const Listing& listing, bool volume_known,
                                const std::wstring& folder_place, TwinNumbers& twins,
                                DWORD access = FILE_READ_ATTRIBUTES, DWORD share = kShareAll,
                                HANDLE folder = nullptr, bool alone = false) {
  // Not found by a path that the system cannot take, it is not gone for that.
  if (!folder && IsPastPathLimit(listing.path)) return Status(ERROR_FILENAME_EXCED_RANGE);
  Result<UniqueHandle> file =
      folder ? OpenInFolder(folder, FileName(listing.path), access, share)
             : Result<UniqueHandle>(UniqueHandle(CreateFileW(
                   ExtendedPath(listing.path).c_str(), access, share, nullptr, OPEN_EXISTING,
                   FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
  // A file in use or out of bounds says so; it is not for that another file.
  if (!folder && !*file) return Status::LastError();
  if (!file) return file;
  if (const Status same =
          CheckSame(file->get(), listing, volume_known, folder_place, twins, folder, alone);
      !same) {
    return same;
  }
  return file;
}

// Whether the walk read the listed file's folder whole and saw no other name there that Wine shows
// alike, and the folder of that number is the one held. No such name has come since with the
// file's number, which a new name of the file would have given a later time of change than the
// listed one. A folder given the number of one deleted since is new, and so is every name in it.
bool SeenAloneIn(const Listing& listing, const uint64_t* held_folder) {
  const bool change_seen = listing.changed.dwLowDateTime || listing.changed.dwHighDateTime;
  return change_seen && listing.seen_alone && listing.folder_index != 0 && held_folder &&
         *held_folder == listing.folder_index;
}

// The folder whose way has been checked, held for the files that go from it. Shared with all: the
// user may still rename or delete it meanwhile, and nothing of another folder put in its path is
// reached through this handle.
UniqueHandle HoldFolder(std::wstring_view folder) {
  return UniqueHandle(CreateFileW(
      ExtendedPath(folder).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

}  // namespace

Listing ListingOf(const FileInfo& entry, size_t walked) {
  return {.path = entry.path,
          .walked = walked,
          .id = entry.id,
          .created = entry.created,
          .modified = entry.modified,
          .size = entry.size,
          .changed = entry.changed,
          .folder = entry.IsFolder(),
          .folder_index = entry.folder_index,
          .seen_alone = entry.seen_alone};
}

Result<Listing> ListFile(const std::wstring& path, size_t walked) {
  const std::wstring extended = ExtendedPath(path);
  if (extended.empty() && IsPastPathLimit(path)) return Status(ERROR_FILENAME_EXCED_RANGE);
  const UniqueHandle file(
      CreateFileW(extended.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return Status::LastError();
  return ListFile(file.get(), path, walked);
}

Result<Listing> ListFile(HANDLE file, const std::wstring& path, size_t walked) {
  FileState state;
  if (!ReadFileState(file, false, state)) {
    return Status(GetFileType(file) == FILE_TYPE_DISK ? ERROR_NOT_SUPPORTED : kNotAFile);
  }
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
  if (!listed) return RemovalFailed(listed.status());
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
  // Wine moves a creation time with the last write, a folder's with its content: a creation time
  // that moved with the write is a change, one that moved alone another file.
  if (!same_time(now.created, listing.created) && same_time(now.modified, listing.modified)) {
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
  TwinNumbers twins;
  return OpenIfSame(listing, false, PlaceBelow(listing, WalkedPlace(listing)), twins);
}

Result<UniqueHandle> OpenListedFile(const Listing& listing, const HeldWay& way) {
  if (const Status free = ReachWithoutLink(listing.path, listing.walked); !free) {
    return AsListed(free);
  }
  TwinNumbers twins;
  return OpenIfSame(listing, false, PlaceBelow(listing, WalkedPlace(listing)), twins,
                    FILE_READ_ATTRIBUTES, kShareAll, way.Folder());
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing) {
  return Open(listing, FILE_READ_ATTRIBUTES, kShareAll);
}

Removal ListedFiles::Delete(const Listing& listing, bool spare_open_file, bool whole_folder,
                            const BeforeEntry& before_entry) {
  if (whole_folder && listing.folder) {
    Result<UniqueHandle> folder =
        Open(listing, DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY, kShareAll);
    if (!folder) return RemovalFailed(folder.status());
    return EraseFolder(folder->get(), listing.path, before_entry);
  }
  // An exclusive open is the test that nobody else has the file open. Deleting needs no read
  // access, which would have the system open the file's data too.
  DWORD share = spare_open_file ? 0 : kShareAll;
  const auto open = [&](DWORD extra) {
    return Open(listing, DELETE | FILE_READ_ATTRIBUTES | extra, share);
  };
  // Opened first: the open holds the folder whose id the check takes.
  Result<UniqueHandle> file = open(0);
  // Under Wine another's handle puts the deletion off to its close, which then unlinks whatever
  // name of the file lies under the path by then: another name of a hard link, renamed there with
  // its folder. Such a file goes only while no one else holds it.
  FILE_STANDARD_INFO standard;
  if (file && share && seam::UnderWine() &&
      GetFileInformationByHandleEx(file->get(), FileStandardInfo, &standard, sizeof standard) &&
      standard.NumberOfLinks > 1) {
    share = 0;
    file->reset();
    file = open(0);
  }
  const Status deleted =
      DisposeOpened(std::move(file), open, plain_disposition_,
                    seam::UnderWine() ? StillAt(listing.path, held_folder_id_, kNotAsListed, true)
                                      : std::function<Status(HANDLE)>());
  if (!deleted) return RemovalFailed(deleted);
  return {Removal::Outcome::kRemoved};
}

Status ListedFiles::Check(HANDLE file, const Listing& listing) {
  if (const Status way = CheckWay(listing); !way) return way;
  const Status same = CheckSame(file, listing, volume_seen_, folder_place_, twins_);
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
  held_folder_.reset();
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
  // A folder, or one above, that is itself to go is not held against its own deletion.
  if (listing.folder) twins_.Forget(listing.path);
  if (held_folder_ && (folder_ == listing.path || folder_.starts_with(listing.path + L'\\'))) {
    held_folder_.reset();
    folder_.clear();
  }
  if (const Status way = CheckWay(listing); !way) return way;
  // Only a deletion, which Wine makes by the path at the last close, needs the folder held.
  if (!held_folder_ && (access & DELETE)) {
    // A drive's root is named with its "\\", or the volume itself would be opened.
    const std::wstring root = PathRoot(listing.path);
    held_folder_ = HoldFolder(folder_.size() < root.size() ? root : folder_);
    held_folder_id_ = held_folder_ && ReadFileIndex(held_folder_.get(), held_folder_id_value_)
                          ? &held_folder_id_value_
                          : nullptr;
  }
  if (!held_folder_) held_folder_id_ = nullptr;
  Result<UniqueHandle> file =
      OpenIfSame(listing, volume_seen_, folder_place_, twins_, access, share, held_folder_.get(),
                 held_folder_ && SeenAloneIn(listing, held_folder_id_));
  SeenVolume(file.ok());
  return file;
}

void ListedFiles::SeenVolume(bool same) {
  // Below the walked folder nothing leads to another volume but a link.
  if (same && !volume_seen_) volume_checked_at_ = GetTickCount64();
  volume_seen_ = volume_seen_ || same;
}

}  // namespace win
