// Reads uncompressed bitmap files, and checks the other kinds before the system sees them.
#pragma once

#include <optional>

#include "imaging/pixels.h"

namespace imaging {

// The spans point into the file's bytes.
struct BitmapFile {
  int width = 0;
  int height = 0;
  int bit_count = 0;
  bool top_down = false;
  bool plain = false;  // Uncompressed with the usual header: DecodeBitmap reads it.
  ByteSpan palette{};
  ByteSpan rows{};
};

bool IsBitmap(ByteSpan bytes);

// Nothing for a file that is too large, or whose parts do not lie inside it.
[[nodiscard]] std::optional<BitmapFile> ParseBitmap(ByteSpan bytes);

// For a plain file. With 32 bits its alpha channel is examined.
Pixels DecodeBitmap(const BitmapFile& file);

}  // namespace imaging
