// One row of a result list, and the texts of its cells.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "win/listing.h"

namespace file_tools {

struct Finding {
  std::wstring name;
  std::shared_ptr<const std::wstring> folder;  // Ends with "\". Neighbours share one text.
  std::wstring type;
  uint64_t size = 0;
  FILETIME modified{};  // Zero for a folder.
  FILETIME created{};
  FILETIME changed{};  // Of the file or what is known of it.
  // What the walk saw of a folder besides, which the list does not show.
  FILETIME folder_modified{};
  uint64_t folder_size = 0;
  bool is_folder = false;
  // Where the search met it, so that an action reaches only this file.
  size_t walked = 0;  // The length of the searched location's path, with its "\".
  win::FileId id;

  // Only the duplicate finder sets these.
  bool is_copy = false;  // Not the first file of its group.
  bool ticked = false;
  std::wstring digest;

  // Without a final "\".
  std::wstring path() const;
  win::Listing listing() const {
    return {.path = path(),
            .walked = walked,
            .id = id,
            .created = created,
            .modified = is_folder ? folder_modified : modified,
            .size = is_folder ? folder_size : size,
            .changed = changed,
            .folder = is_folder};
  }
};

enum class Field { kName, kSize, kFolder, kModified, kDigest, kType };

// "1024 byte", "1.5 KB", "5 GB".
std::wstring FileSizeText(uint64_t bytes);
// The duplicate finder's spelling: "1024 byte", "1.5KB", "5GB".
std::wstring SizeToText(uint64_t bytes);

using SizeSpelling = std::wstring (*)(uint64_t bytes);
std::wstring FieldText(const Finding& finding, Field field, SizeSpelling size_text = FileSizeText);

}  // namespace file_tools
