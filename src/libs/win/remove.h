// The one remover, and the recycle bin. A link is removed itself; its target is never touched, and
// a folder link is not recycled at all, since the shell would take its target along.
// (Wine passes a host's link to a file off as that file, so there this holds only for folders.)
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace win {

struct RemoveOptions {
  bool recycle = false;
  // Asks before destroying what the recycle bin refuses. Without it the shell destroys that
  // unasked. A path that the shell cannot take at all is left alone (`Removal::unrecyclable`), and
  // so is a folder on a drive without a recycle bin, which the shell would destroy by itself.
  bool warn_if_not_recyclable = false;
  // Allows a folder, with all that is in it. Otherwise only files go.
  bool folders = false;
  HWND owner = nullptr;
  // Deleting a file for good: spares it even when whoever has it open would allow that.
  bool spare_open_file = false;
  // The file that the caller has checked and holds. A path that the shell must be given in its 8.3
  // form is recycled only when that form leads to this very file.
  HANDLE held = nullptr;
};

// The 8.3 form of a path too long for the shell leads to another file or folder than the long
// path: short names are made from a hash, and two long names of a folder may share one. No file
// call gives this code.
inline constexpr DWORD kShortFormElsewhere = ERROR_DUP_NAME;
// The drive has no recycle bin that a folder could be given to. No file call gives this code.
inline constexpr DWORD kNoRecycleBin = ERROR_NOT_FOUND;
// Under Wine, a folder that holds links is not given to the recycle bin: the shell deletes what its
// trash cannot take, as a folder on another file system, and what the links lead to with it. No
// file call gives this code.
inline constexpr DWORD kHoldsLinks = ERROR_REPARSE_ATTRIBUTE_CONFLICT;
// A folder that was to go whole holds links that were left, since removing them would have reached
// what they lead to (`Removal::links`), and so the folder stayed too. No file call gives this code.
inline constexpr DWORD kLinksLeftInside =
    681;  // ERROR_STOPPED_ON_SYMLINK, missing from the headers

// What really happened to a path.
struct [[nodiscard]] Removal {
  enum class Outcome { kRemoved, kAlreadyGone, kDeclined, kFailed };
  Outcome outcome;
  Status status = {};  // why it was not removed
  // The recycle bin could not be given the path, and nothing was asked or done: deleting it for
  // good may still work.
  bool unrecyclable = false;
  // The links in a folder that were left alone, by path.
  std::vector<std::wstring> links = {};

  bool removed() const { return outcome == Outcome::kRemoved; }
  bool gone() const { return removed() || outcome == Outcome::kAlreadyGone; }
  void Ignore() const {}
};

// Takes a full path without wildcards or a trailing "\", never a root. Read-only, hidden and system
// files go too; a file that stays keeps its attributes. A folder goes for good as `EraseFolder`
// (listing.h) has it. A path too long for the shell goes to the
// recycle bin by its 8.3 form, once every folder of that form and the file itself have been found
// to be those of the long path; otherwise it is left alone (`Removal::unrecyclable`).
Removal Remove(std::wstring_view path, const RemoveOptions& options = {});
Removal RemoveEmptyFolder(std::wstring_view path);

struct RecycleBinContent {
  uint64_t items = 0;
  uint64_t bytes = 0;
};
// An empty `drive_root` means all drives.
Result<RecycleBinContent> QueryRecycleBin(std::wstring_view drive_root = {});
// Without a question, progress or sound. An empty bin is a success.
Status EmptyRecycleBin(std::wstring_view drive_root = {});
// All drives, without a question but with the shell's progress display and sound.
Status EmptyRecycleBinWithProgress(HWND owner);

}  // namespace win
