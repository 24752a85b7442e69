// What an act on a path came to, and the reasons for it that no file call gives.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "win/status.h"

namespace win {

// Something else is there now, the way to it goes through a link, or it cannot be told which.
inline constexpr DWORD kNotAsListed = ERROR_FILE_INVALID;
// The listed file, but its size or time of change is not what was listed: its content may be
// another now. No file call gives this code.
inline constexpr DWORD kChangedSinceListed = ERROR_EVENTLOG_FILE_CHANGED;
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
// A folder holds a path of MAX_PATH or more, which the shell cannot take: it is not given to the
// recycle bin, whose shell deletes what the bin cannot take name by name, and under Wine takes such
// a path for none, and so the current folder's content in its stead. No file call gives this code.
inline constexpr DWORD kHoldsPathsTooLong = ERROR_BUFFER_OVERFLOW;
// A folder that was to go whole holds links that were left, since removing them would have reached
// what they lead to (`Removal::links`), and so the folder stayed too. No file call gives this code.
inline constexpr DWORD kLinksLeftInside =
    681;  // ERROR_STOPPED_ON_SYMLINK, missing from the headers

// The shell, given the path, took another file of that name: the listed one stayed. Another
// program changed the way to it in the moment between the check and the shell's act, which takes
// a path. No file call gives this code.
inline constexpr DWORD kTakenInStead = ERROR_DUPLICATE_TAG;
// A named pipe or a device of the host where a file was expected: Wine lists one as an empty file,
// and an open that reads it would wait for a writer. It is left alone. No file call gives this
// code.
inline constexpr DWORD kNotAFile = ERROR_BAD_PIPE;
// A folder on the way ends in dots or blanks, and one beside it whose name differs only in those
// is shown alike by Wine: where an entry lies no longer tells the two apart. No file call gives
// this code.
inline constexpr DWORD kTwinOnTheWay = ERROR_INVALID_SEGMENT_NUMBER;
// A folder was moved or replaced while its entries were being deleted: what was left in it stays.
// No file call gives this code.
inline constexpr DWORD kMovedWhileErased = ERROR_PATH_BUSY;

// What was left inside a folder that was to go whole, and why.
struct Left {
  std::wstring path;
  Status why;
  bool operator==(const Left&) const = default;
};

// What really happened to a path.
struct [[nodiscard]] Removal {
  enum class Outcome { kRemoved, kAlreadyGone, kDeclined, kFailed };
  Outcome outcome;
  Status status = {};  // why it was not removed
  // The recycle bin could not be given the path, and nothing was asked or done: deleting it for
  // good may still work.
  bool unrecyclable = false;
  // What was left alone in a folder that was to go whole.
  std::vector<Left> left = {};

  bool removed() const { return outcome == Outcome::kRemoved; }
  bool gone() const { return removed() || outcome == Outcome::kAlreadyGone; }
  void Ignore() const {}
};

// Removed, or else failed with `why`; "not found" counts as gone already.
inline Removal RemovalFailed(Status why) {
  return {why.NotFound() ? Removal::Outcome::kAlreadyGone : Removal::Outcome::kFailed, why};
}

}  // namespace win
