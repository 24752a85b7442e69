// What the tools do to the files that they have found. Each action reaches only the file that the
// search listed: one that is no longer reached as the search reached it, or is another file now,
// is spared (`IsSpared`).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win/listing.h"
#include "win/remove.h"

namespace file_tools {

// There, and neither a folder nor a hidden or system file.
bool IsOrdinaryFile(const std::wstring& path);

// Whether `target` is free, or is certainly not `source` under another path.
bool IsAnotherFile(const std::wstring& source, const std::wstring& target);

// A file that is not there has gone; one that is not the listed file is spared.
win::Removal RemoveListed(const win::Listing& file, const win::RemoveOptions& options);
// Declines shortcuts, refuses links, and asks before destroying what the recycle bin refuses. A
// path that the shell cannot be given at all is left alone (`Removal::unrecyclable`).
win::Removal RecycleFile(const win::Listing& file, HWND owner);
// For good, a folder with all that is in it. A file that is open anywhere stays. `progress` comes
// before each entry of the folder: the caller's pump.
win::Removal DestroyFile(const win::Listing& file, const std::function<void()>& progress = {});
// What the erase of a listed folder would leave at any depth, by path: its links, and its named
// pipes and devices; nothing where the folder is not as listed.
struct LeftInFolder {
  std::vector<std::wstring> links;
  std::vector<std::wstring> pipes;
};
LeftInFolder LeftInListedFolder(const win::Listing& folder,
                                const std::function<void()>& progress = {});
bool IsSpared(const win::Removal& removal);

}  // namespace file_tools
