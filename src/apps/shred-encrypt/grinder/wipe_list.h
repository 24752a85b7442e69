// The files that the user has collected for the shredder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/file.h"
#include "win/listing.h"

namespace shred {

struct ListedFile {
  win::FileInfo info;
  bool wiped = false;
  // Where the folder that was chosen ends in the path, with its "\". Below it the listing entered
  // no link, and the erase may go through none either.
  size_t chosen_folder_end = 0;
  win::FileId id;  // The erase takes no other file than the one listed.

  bool too_large() const { return info.size >= std::uint64_t{1} << 31; }
  std::wstring SizeText() const;  // Empty for a file that is too large.
  win::Listing listing() const {
    win::Listing listed = win::ListingOf(info, chosen_folder_end);
    listed.id = id;
    return listed;
  }
};

// A path, and why nothing could be done with it.
struct Failure {
  std::wstring path;
  win::Status why;
};

// Fails for a file that cannot be opened for reading, and for a link.
win::Result<ListedFile> ReadFileDetails(const std::wstring& path);

// Appends every file of a folder tree, but no link and nothing behind one, and gives what it could
// not read. `keep_going` is asked at every entry.
std::vector<Failure> AddFolderFiles(const std::wstring& folder, std::vector<ListedFile>& files,
                                    const std::function<bool()>& keep_going = {});

}  // namespace shred
