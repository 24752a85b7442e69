// The one directory walker. It never enters a junction or symbolic link below its start folder.
//
//   win::Status status = win::Walk(folder, {.on_entry = [&](const win::FileInfo& entry) {
//     if (!entry.IsFolder()) total += entry.size;
//     return cancelled ? win::Step::kStop : win::Step::kContinue;
//   }});
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "win/file.h"
#include "win/status.h"

namespace win {

enum class Step {
  kContinue,
  kSkip,  // do not go into this folder
  kStop,  // end the walk
};

// Every callback is optional. What it is given is valid only during the call.
struct WalkOptions {
  // Each file, folder and link, except "." and "..".
  std::function<Step(const FileInfo& entry)> on_entry = {};
  // Before a folder is listed, the start folder included.
  std::function<Step(std::wstring_view folder)> on_enter = {};
  // After an entered folder and everything below it.
  std::function<void(std::wstring_view folder)> on_leave = {};
  // A folder that could not be listed to its end. The walk goes on.
  std::function<void(std::wstring_view folder, Status why)> on_unreadable = {};
  bool recursive = true;
  // Normally all entries of a folder come before those of its subfolders. With this, a
  // subfolder's content follows directly on its own entry.
  bool descend_at_once = false;
  // Gives each entry its `id`, read with the listing itself.
  bool file_ids = false;
};

// Fails when `start` is no full path or cannot be listed; gives ERROR_CANCELLED after `kStop`.
// "C:" means the drive's root. Paths are reported in their ordinary form.
Status Walk(std::wstring_view start, const WalkOptions& options);

// Whether each folder of `path` that lies beyond its first `walked` characters is still a folder
// and no link, as when a walk from there found it, and why not: "not found" where a folder has
// gone, taking the file with it, and ERROR_FILE_INVALID where one has turned into a link or a file,
// which leads elsewhere. `OpenListedFile` (listing.h) adds that the file is still the same one.
Status ReachWithoutLink(std::wstring_view path, size_t walked);

// Whether a path in the folder reaches MAX_PATH where the folder's own path is `length` characters
// long, as in the form that the shell is given: the shell takes none such.
bool ReachesMaxPathWithin(std::wstring_view folder, size_t length);

// The entries directly in a folder.
Result<std::vector<FileInfo>> ListFolder(std::wstring_view folder);

}  // namespace win
