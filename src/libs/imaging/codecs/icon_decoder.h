// Reads icon and cursor files: the directory, the choice of an entry, and bitmap entries.
#pragma once

#include <optional>
#include <vector>

#include "imaging/pixels.h"

namespace imaging {

struct IconEntry {
  int width = 0;
  int height = 0;
  int bit_count = 0;
  bool png = false;     // `data` is then a PNG file.
  bool usable = false;  // All its parts lie inside the file.
  ByteSpan data{};      // Points into the file's bytes.
};

struct IconDirectory {
  bool cursor = false;
  std::vector<IconEntry> entries{};
};

// Whether the bytes start like an icon or cursor file.
bool IsIcon(ByteSpan bytes);

[[nodiscard]] std::optional<IconDirectory> ReadIconDirectory(ByteSpan bytes);

// An exact match, else the usable entry closest above the wish, else the one closest below.
std::optional<std::size_t> BestIconIndex(const IconDirectory& directory, int width, int height,
                                         int bit_depth);

// For an entry that is no PNG file.
[[nodiscard]] std::optional<Pixels> DecodeIconBitmap(const IconEntry& entry, bool cursor);

}  // namespace imaging
