// Handles held on files and folders: what a handle shows of its file and where it lies, what is
// opened relative to a held folder, and deleting through a handle. Wine passes a host's link off as
// the file or folder that it leads to, and a folder that the program holds can be renamed aside and
// another put in its path; only a handle tells which is which.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win/file.h"
#include "win/handle.h"
#include "win/path.h"
#include "win/removal.h"
#include "win/status.h"

namespace win {

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What a handle shows of a file now.
struct FileState {
  FileId id;
  DWORD attributes = 0;
  FILETIME created = {};
  FILETIME modified = {};
  FILETIME changed = {};
  uint64_t size = 0;
  DWORD links = 1;  // names of the file on its volume
};

// All from the open handle at next to no cost, but the volume's serial number, which takes a round
// trip to the volume's driver that costs several times the open itself; `volume_known` leaves it
// out.
bool ReadFileState(HANDLE file, bool volume_known, FileState& state);

// Whether the handle is on a link itself, and its attributes.
bool IsLinkHandle(HANDLE file, DWORD& attributes);

// Where the handle says that the file or folder lies, in its extended form; empty where the system
// cannot tell. Wine leaves out the dots and blanks at the end of each name.
std::wstring PlaceOf(HANDLE file);
// The same for a folder opened by its path, following a link.
std::wstring PlaceOfFolder(const std::wstring& folder_path);

// Whether the folder that a handle shows is `folder`, whose names on the way may end in dots and
// blanks that Wine leaves out. With `exact_case`, `folder` has the names that the host gave it, as
// a handle shows them, and a name of another case is another folder: a host that tells case can
// hold "Proj" beside "proj".
bool IsSameFolderAsShown(std::wstring_view shown, std::wstring_view folder,
                         bool exact_case = false);

// The folders that Wine shows alike to `folder`: each a way of folders from the root, each of a
// name that differs from the one on the way only in dots and blanks at its end or in case, found
// in the folder before it, with at least one such name in place of the way's own; never the folder
// itself, named in another case than the host's.
// Where a file in one of them lies no longer tells which holds it. `unread` is set where a folder
// that may hold a twin, or a twin, could not be listed: a file there cannot be told either.
std::vector<std::wstring> TwinsOf(const std::wstring& folder, bool* unread = nullptr);
// The numbers of the files and folders in those twins.
std::vector<uint64_t> NumbersInTwinsOf(const std::wstring& folder, bool* unread = nullptr);
// The folders in `folder` that Wine shows alike to `name`, `name` among them where it is there.
std::vector<std::wstring> FoldersAlikeIn(const std::wstring& folder, const std::wstring& name,
                                         bool* unread = nullptr);

// The name of `path` is the file's own where no other name in its folder that Wine shows alike is
// listed with the number `index`.
bool IsOnlyNameAlike(const std::wstring& path, uint64_t index);

// Whether the file held lies under the name of `path` in the folder that lies at `folder_place`:
// `kNotAsListed` where it lies elsewhere, as a host's link that Wine opened as its target, and
// `kTwinOnTheWay` where it may lie in a twin of a folder on the way (`TwinsOf`), or one could not
// be listed. With `exact_case`, `folder_place` is what a handle showed of the folder, as
// `IsSameFolderAsShown` has it. Where the system cannot say where a file lies, no link of that
// kind is known there either.
Status CheckPlace(HANDLE file, const std::wstring& path, const std::wstring& folder_place,
                  uint64_t index, bool exact_case = false);

// Whether the file at `path` lies elsewhere: Wine passes a host's link to a file off as the file
// that it leads to, and a copy over it writes over that file. False where nothing is there or the
// system cannot tell.
bool LiesElsewhere(const std::wstring& path);

// Opens `name`, one name, in the folder that `folder` holds, without following a link at its end:
// the system's open relative to the handle. A folder renamed aside keeps its entries for this open,
// and one renamed into the held folder's path is never entered. `folder` needs no access of its
// own beyond what the system gives any handle.
Result<UniqueHandle> OpenInFolder(HANDLE folder, std::wstring_view name, DWORD access,
                                  DWORD share = kShareAll);

// A name in a folder, read through its handle, and whether it is a folder and no link there; then
// what its record shows besides.
struct FolderEntry {
  std::wstring name;
  bool folder = false;
  uint64_t index = 0;
  DWORD attributes = 0;
  FILETIME created = {};
  FILETIME modified = {};
  FILETIME changed = {};
  uint64_t size = 0;
};
// The entries of the folder open in `folder`, with FILE_LIST_DIRECTORY access.
Result<std::vector<FolderEntry>> EntriesOf(HANDLE folder);

// The same for a run of files, as a removal goes down its list. Wine shows a host's link to a file
// in the link's own place wherever the file lies on a way of folders shown alike, each of a name
// that differs from the listed one only in dots and blanks at its end or in case, and under a name
// that differs from the listed one only in dots and blanks at its end: only the numbers there tell
// it. Each folder listed for that is held, and listed again once its times show a change, or where
// they were so recent that a change to come might show the same; the listed file's own folder,
// which the run itself changes, once a moment, since no file comes into it under an old number
// without a new time of change of its own. All are listed again once the drive's root, by its
// path, shows other times than those listed: its letter may have been mapped to another folder.
class TwinNumbers {
 public:
  // Whether the file of that number at `path` may be one that lies in a twin of a folder on the
  // way, or under a name beside it shown alike; or a folder that would show one could not be
  // listed. `folder`, where the caller holds the file's folder with FILE_LIST_DIRECTORY access, is
  // listed through that handle. With `alone`, the caller knows that no other name there is shown
  // alike with that number, and the folder is not listed for it.
  bool MayHold(const std::wstring& path, uint64_t index, HANDLE folder = nullptr,
               bool alone = false);
  // Lets go of the folders at and below `path`, which is to go.
  void Forget(const std::wstring& path);

 private:
  struct Listed {
    UniqueHandle folder;  // none where the caller's was read
    FILETIME changed = {};
    FILETIME modified = {};
    // Changed so lately that a change to come may show the same time.
    bool recent = false;
    uint64_t at = 0;
    bool unread = false;
    bool used = false;
    std::vector<FolderEntry> entries;
    // Its entries by the key that Wine shows them by (`ShownKey`).
    std::unordered_multimap<std::wstring, size_t> by_key;
    // Their numbers, sorted, once they are asked for as a twin's.
    std::vector<uint64_t> numbers;
  };
  // What the last search went through, for the next file of the same folder: the folders listed on
  // the way, those of the twins at the file's own level among them, and the file's own folder
  // where it was listed. Only while no listing has been made again or let go since.
  struct Route {
    std::wstring folder;
    bool alone = false;
    std::vector<Listed*> way;
    std::vector<Listed*> twins;
    Listed* own = nullptr;
    uint64_t generation = 0;
  };
  // `own`, the listed file's folder, is read through `held` where that is given.
  Listed& List(const std::wstring& folder, bool own, uint64_t now, HANDLE held = nullptr);
  bool Search(const std::wstring& path, uint64_t index, uint64_t now, HANDLE folder, bool alone);
  // The same along the last route, where that still holds.
  std::optional<bool> Retrace(std::wstring_view name, uint64_t index, uint64_t now);
  // Whether the root that the path leads to now shows the times listed; then, for this file, the
  // root's own handle need not be read again (`root_seen_`).
  bool RootStillHeld(const std::wstring& root);
  static bool OtherNameAlikeHolds(const Listed& listed, std::wstring_view name, uint64_t index);
  static bool TwinHolds(Listed& twin, uint64_t index);

  static constexpr uint64_t kTrustMs = 1000;
  std::unordered_map<std::wstring, Listed> listed_;  // by the folder's path
  Route route_;
  // The root found by its path, for this file, to show the times listed.
  const Listed* root_seen_ = nullptr;
  uint64_t generation_ = 1;  // moved on by every listing made again or let go
  // The long form of the last folder given with a short one, and when it was found.
  std::wstring short_folder_;
  std::wstring long_folder_;
  uint64_t long_at_ = 0;
};

// Marks the file held for deletion. `plain` says that the system or the volume knows only the older
// kind of disposition, which does not pass over a read-only mark; it is learnt on the first call.
Status Dispose(HANDLE file, bool& plain);

// Deletes the file, checked, through its handle. A read-only mark that the system would not pass
// over comes off first. Windows takes it off only through a handle that may change attributes,
// which Wine refuses to a read-only file; `reopen` then gives one. With `still_there`, the deletion
// is taken back, before the handle closes, where that says no.
Status DisposeOpened(Result<UniqueHandle> file,
                     const std::function<Result<UniqueHandle>(DWORD extra_access)>& reopen,
                     bool& plain, const std::function<Status(HANDLE)>& still_there = {});

// Under Wine a deletion through a handle is made at its last close by the path of the file when it
// was opened, wherever that leads then: into another folder renamed into the path since, or through
// a folder on the way turned into a link to another name of the same file. `why` where `path` no
// longer leads to the file held, by the same way; for `DisposeOpened`'s `still_there`. `folder`,
// where known, is the number of the held folder that the file was opened in, which the path's
// folder must still have. With `folder_alone`, where that is known, the file's own name in it is
// not looked at again: only a program that renames the file within the moment in between and puts
// another under its name could then have that one deleted.
std::function<Status(HANDLE)> StillAt(const std::wstring& path, const uint64_t* folder, DWORD why,
                                      bool folder_alone = false);

class HeldWay;

// A listed file opened for an act that writes over it and then deletes it, as a shredder does.
// Opened in the last folder of `way`, held for its path, shared with no one, only where that is
// `held` (from `OpenListedFile`) itself (`kNotAsListed`). Wine renames and deletes through a handle
// by the path that it was opened by, which may lead elsewhere by then, as through a link made
// meanwhile: each rename and the delete come only once the way below `walked` (the root where it
// is 0) is found free of links and the path still leads to this file.
class HeldForWriting {
 public:
  static Result<HeldForWriting> Open(const HeldWay& way, std::wstring_view path, size_t walked,
                                     HANDLE held);

  File& file() { return file_; }
  const std::wstring& path() const { return path_; }
  // Within its folder, never over another file.
  Status Rename(std::wstring_view name);
  Status Delete();

 private:
  HeldForWriting(File file, std::wstring path, size_t walked)
      : file_(std::move(file)), path_(std::move(path)), walked_(walked) {}
  Status CheckWay() const;

  File file_;
  std::wstring path_;
  size_t walked_;
};

// The walked folder and every folder below it on the way to a file or folder, held so that no
// program can rename, remove or replace one of them while the handles live. The shell acts by
// path, and a handle on the file itself does not keep the way to it. Held before the file is
// checked, so that the check sees the way that the act takes.
//
//   const auto way = win::HeldWay::Hold(listing.path, listing.walked);
//   const auto held = way ? win::OpenListedFile(listing, *way) : way.status();
//   if (held) win::ShellMoveFile(listing.path, target);
class HeldWay {
 public:
  // Below `walked`, the root where it is 0.
  static Result<HeldWay> Hold(const std::wstring& path, size_t walked);

  // The last folder held, the one that holds what the path names; null where the way is a drive's
  // root alone. What is opened relative to it lies in the folder that was held, even where another
  // has been renamed into its path since, as a program outside Wine can.
  HANDLE Folder() const { return folders_.empty() ? nullptr : folders_.back().get(); }

 private:
  explicit HeldWay(std::vector<UniqueHandle> folders) : folders_(std::move(folders)) {}
  std::vector<UniqueHandle> folders_;
};

// Where a held file or folder lies at the moment that the shell is to act on it by a path: the
// folder that holds it, held, and its name there. The shell takes a path, and a program outside
// Wine can rename a folder on the way, held or not, in the moment between the check and the act;
// the place then tells whether the held file itself has left.
//
//   const auto place = win::HeldPlace::Take(shell_path, path, held);
//   if (!place) return place.status();
//   SHFileOperationW(...);
//   if (!place->Stayed()) return done;
class HeldPlace {
 public:
  // Only where `shell_path`, the path or the 8.3 form of it that the shell will be given, leads to
  // `held` through its folder, both where `path` says, through no link: `kNotAsListed` otherwise.
  // An 8.3 form has been found to lead folder by folder where the long path leads before.
  static Result<HeldPlace> Take(const std::wstring& shell_path, const std::wstring& path,
                                HANDLE held);

  // Whether the file still lies in its folder, under its name or another; also where that folder
  // has been renamed or moved since. Where it cannot be told, it stayed. `went_to`, where the shell
  // was to put it, or else the recycle bin, is looked at first: only where it is not found there
  // are the folder's entries read. With `held`, a file that another program has moved into another
  // folder meanwhile, out of the shell's reach, stayed too.
  bool Stayed(const std::wstring& went_to = {}, HANDLE held = nullptr) const;
  // Whether `path` leads to the file now.
  bool IsAt(const std::wstring& path) const;
  // Whether `path` lies on the volume of the file's folder, where a move only renames.
  bool SharesVolumeWith(const std::wstring& path) const;

 private:
  HeldPlace(UniqueHandle folder, std::wstring name, std::wstring shell_name, uint64_t index)
      : folder_(std::move(folder)),
        name_(std::move(name)),
        shell_name_(std::move(shell_name)),
        index_(index) {}
  // By its number alone: only for what lies on the folder's volume.
  bool IsIt(HANDLE file) const;
  bool Holds(const std::wstring& path, bool same_volume) const;
  // Under `name` or one that begins with it, as Wine's recycle bin makes them.
  bool IsIn(const std::wstring& folder, const std::wstring& name) const;

  UniqueHandle folder_;
  std::wstring name_;
  // The name that the shell was given, which Wine's recycle bin keeps: an 8.3 form beyond 259
  // characters.
  std::wstring shell_name_;
  // Its number is its own while a handle on it lives: no other file can be given it meanwhile.
  uint64_t index_;
};

}  // namespace win
