// The one remover, and the recycle bin. A link is removed itself; its target is never touched, and
// a folder link is not recycled at all, since the shell would take its target along.
// (Wine passes a host's link to a file off as that file, so there this holds only for folders.)
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/removal.h"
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
  // The file that the caller has checked and holds. The path, or the 8.3 form that the shell must
  // be given beyond 259 characters, is recycled only when it leads to this very file right before
  // the shell. Afterwards the file counts as removed once it has left its folder, whatever lies at
  // the path by then; where another file of the name went instead, `kTakenInStead`.
  HANDLE held = nullptr;
  // Called before each entry of a folder that goes for good: the caller's pump.
  std::function<void()> progress;
};

// Takes a full path without wildcards or a trailing "\", never a root. Read-only, hidden and system
// files go too; a file that stays keeps its attributes. A folder goes for good as `EraseFolder`
// (erase.h) has it. A path too long for the shell goes to the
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
