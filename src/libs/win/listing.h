// The one check before acting on a file that a walk listed earlier. Hours may have passed: a folder
// on its way may have turned into a link to another, or the file may have been replaced by one of
// the same name, size and time. Only the file that was listed is acted on.
//
//   const win::Result<win::UniqueHandle> held = win::OpenListedFile(listing);
//   if (!held) return held.status().code() == win::kNotAsListed ? kSpared : kGone;
//   win::Remove(listing.path);  // while `held` lives
#pragma once

#include <string>

#include "win/file.h"
#include "win/handle.h"
#include "win/remove.h"
#include "win/status.h"

namespace win {

// What the walk saw of a file or folder (`WalkOptions::file_ids`).
struct Listing {
  std::wstring path;
  // The length of the walked folder's path with its "\": below it the walk entered no link.
  size_t walked = 0;
  FileId id = {};
};

// Something else is there now, the way to it goes through a link, or it cannot be told which.
inline constexpr DWORD kNotAsListed = ERROR_FILE_INVALID;

// Opens what the path leads to, without following a link at its end, only while it is reached
// through no link below the walked folder and is the same file. Where nothing is there, or a folder
// on the way has gone, it fails with "not found"; where something else is there, or the way goes
// through a link, with `kNotAsListed`; a file that cannot be opened gives the reason. The program
// acts on the path while it holds the handle; others may still read, write, rename and delete the
// file.
Result<UniqueHandle> OpenListedFile(const Listing& listing);

// The same check for a run of listed files, as a removal goes down its list. Each folder on the way
// is checked once while the run goes on (again once a check is more than a moment old), and the
// volume once for each walked folder and moment, since only a link leads from there to another;
// each file is still checked to be the one listed.
class ListedFiles {
 public:
  Result<UniqueHandle> Open(const Listing& listing);
  // Deletes a listed file for good through the very handle that was checked, so that no other
  // file can come in between. With `spare_open_file`, one that is open anywhere stays. A read-only
  // file goes too; one that stays keeps its mark.
  Removal Delete(const Listing& listing, bool spare_open_file);
  // For a file that the program has opened by the listed path itself.
  Status Check(HANDLE file, const Listing& listing);

 private:
  Status CheckWay(const Listing& listing);
  void SeenVolume(bool same);
  Result<UniqueHandle> Open(const Listing& listing, DWORD access, DWORD share);
  Status Dispose(HANDLE file);
  Status DisposeReadOnly(HANDLE file);

  // The walked folder, the volume listed there and whether (and when) a file has shown it; the last
  // folder whose way was checked, what was found, and when the oldest check that it rests on was
  // made.
  std::wstring start_;
  uint32_t volume_ = 0;
  bool volume_seen_ = false;
  uint64_t volume_checked_at_ = 0;
  std::wstring folder_;
  Status way_;
  uint64_t way_checked_at_ = 0;
  static constexpr uint64_t kWayTrustMs = 1000;
  // The system or the volume does not know the disposition that passes over a read-only mark.
  bool plain_disposition_ = false;
};

}  // namespace win
