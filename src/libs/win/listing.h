// The one check before acting on a file that a walk listed earlier. Hours may have passed: a folder
// on its way may have turned into a link to another, the file may have been written to, or it may
// have been replaced by one of the same name, size and time, even one that the volume gave the old
// file's number. Only the file that was listed, as it was listed, is acted on.
//
//   const win::Result<win::UniqueHandle> held = win::OpenListedFile(win::ListingOf(entry, walked));
//   if (!held) return held.status().NotFound() ? kGone : kSpared;
//   win::Remove(listing.path, {.held = held->get()});  // while `held` lives
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/erase.h"
#include "win/file.h"
#include "win/handle.h"
#include "win/held.h"
#include "win/removal.h"
#include "win/status.h"

namespace win {

// What the walk saw of a file or folder (`WalkOptions::file_ids`). No part alone tells the file:
// ext4 gives a deleted file's number to the next new file, FAT and exFAT derive it from the place
// of the entry, and Windows gives a new file the creation time of one of its name deleted moments
// before.
struct Listing {
  std::wstring path;
  // The length of the walked folder's path with its "\": below it the walk entered no link.
  size_t walked = 0;
  FileId id = {};
  FILETIME created = {};
  // A folder's size and times follow its content: a folder whose content has changed is changed.
  FILETIME modified = {};
  uint64_t size = 0;
  // Of the file or what is known of it (`FileInfo::changed`), the time hardest to forge. Zero where
  // the lister did not see it.
  FILETIME changed = {};
  bool folder = false;
  // As the walk read its folder, whole (`FileInfo::folder_index`, `seen_alone`).
  uint64_t folder_index = 0;
  bool seen_alone = false;
};

Listing ListingOf(const FileInfo& entry, size_t walked);

// Lists a single file as a walk would, all read through one handle on the file itself, so that
// nothing is left unseen (a lookup by name shows no time of change).
Result<Listing> ListFile(const std::wstring& path, size_t walked);
// The same through a handle that the caller holds on the file at `path`.
Result<Listing> ListFile(HANDLE file, const std::wstring& path, size_t walked);

// Deletes for good the file that lies where `path` says, reached through no link below the folder
// of the first `walked` characters: what lies elsewhere stays, with `kNotAsListed`. Wine passes a
// host's link to a file off as that file, and a delete by path deletes the file it leads to.
Removal DeleteFileLyingThere(const std::wstring& path, size_t walked);

// Whether `now` shows the listed file as it was listed: `kNotAsListed`, `kChangedSinceListed` or
// success. Without `volume_known` the volume's serial is compared too.
Status CompareWithListing(const FileState& now, const Listing& listing, bool volume_known = false);

// Holds the way to a listed file or folder (`HeldWay`, held.h).
inline Result<HeldWay> HoldWay(const Listing& listing) {
  return HeldWay::Hold(listing.path, listing.walked);
}

// Opens what the path leads to, without following a link at its end, only while it is reached
// through no link below the walked folder and is the same file, unchanged. Where nothing is there,
// or a folder on the way has gone, it fails with "not found"; where something else is there, or the
// way goes through a link, with `kNotAsListed`; where the file has been written to, with
// `kChangedSinceListed`; a file that cannot be opened gives the reason. The program
// acts on the path while it holds the handle; others may still read, write, rename and delete the
// file.
Result<UniqueHandle> OpenListedFile(const Listing& listing);
// The same, opened in the last folder of `way`, held for the listing's path since before the
// check: a folder renamed into that path meanwhile is never entered.
Result<UniqueHandle> OpenListedFile(const Listing& listing, const HeldWay& way);

// The same check for a run of listed files, as a removal goes down its list. Each folder on the way
// is checked once while the run goes on (again once a check is more than a moment old), and the
// volume once for each walked folder and moment, since only a link leads from there to another;
// each file is still checked to be the one listed, unchanged.
class ListedFiles {
 public:
  Result<UniqueHandle> Open(const Listing& listing);
  // Deletes a listed file for good through the very handle that was checked, so that no other
  // file can come in between. With `spare_open_file`, one that is open anywhere stays. A read-only
  // file goes too; one that stays keeps its mark. With `whole_folder`, a listed folder goes with
  // all in it, as `EraseFolder` (erase.h) has it, which calls `before_entry` before each entry;
  // otherwise only an empty one.
  Removal Delete(const Listing& listing, bool spare_open_file, bool whole_folder = false,
                 const BeforeEntry& before_entry = {});
  // For a file that the program has opened by the listed path itself.
  Status Check(HANDLE file, const Listing& listing);

 private:
  Status CheckWay(const Listing& listing);
  void SeenVolume(bool same);
  std::wstring PlaceOnTheWay(const Listing& listing, uint64_t now);
  Result<UniqueHandle> Open(const Listing& listing, DWORD access, DWORD share);

  // The walked folder, the volume listed there and whether (and when) a file has shown it; the last
  // folder whose way was checked, what was found, and when the oldest check that it rests on was
  // made.
  std::wstring start_;
  uint32_t volume_ = 0;
  bool volume_seen_ = false;
  uint64_t volume_checked_at_ = 0;
  std::wstring folder_;
  Status way_;
  std::wstring folder_place_;  // Where the folder's handle says that it lies.
  // Where the walked folder's handle says that it lies, and when that was read.
  std::wstring start_place_;
  bool start_place_known_ = false;
  uint64_t start_place_at_ = 0;
  uint64_t way_checked_at_ = 0;
  static constexpr uint64_t kWayTrustMs = 1000;
  // The folder of the last way checked, held once a file is to go from it: its files are opened
  // relative to it, so that a folder renamed into its path since is never reached.
  UniqueHandle held_folder_;
  uint64_t held_folder_id_value_ = 0;
  const uint64_t* held_folder_id_ = nullptr;  // its number, where known
  TwinNumbers twins_;
  // The system or the volume does not know the disposition that passes over a read-only mark.
  bool plain_disposition_ = false;
};

}  // namespace win
