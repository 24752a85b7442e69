// Reads PNG files of every colour type, depth and interlace method.
#pragma once

#include <optional>
#include <vector>

#include "imaging/codecs/png_format.h"
#include "imaging/codecs/zlib_api.h"
#include "imaging/pixels.h"

namespace imaging {

// The chunks that make the picture. The spans point into the file's bytes.
struct PngFile {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  png::ColorType color_type = png::kGray;
  bool interlaced = false;
  ByteSpan palette;
  ByteSpan transparency;
  std::vector<ByteSpan> image_data;
};

bool IsPng(ByteSpan bytes);

// Walks the chunks; nothing for a file that is damaged, cut off or too large. `zlib` may be null:
// checksums are then not tested.
[[nodiscard]] std::optional<PngFile> ParsePng(ByteSpan bytes, const Zlib* zlib);

// Without `zlib` our own inflater serves.
[[nodiscard]] std::optional<Pixels> DecodePng(const PngFile& file, const Zlib* zlib);
[[nodiscard]] std::optional<Pixels> DecodePng(ByteSpan bytes, const Zlib* zlib);

}  // namespace imaging
