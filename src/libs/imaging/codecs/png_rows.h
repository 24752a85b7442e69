// The second half of the PNG decoder: row filters, interlacing and the conversion to pixels.
#pragma once

#include <optional>

#include "imaging/codecs/png_decoder.h"

namespace imaging::png {

// The size of the decompressed image data.
std::size_t FilteredSize(const PngFile& file);

// Unfilters `rows`, which has that size, in place.
[[nodiscard]] std::optional<Pixels> RowsToPixels(const PngFile& file, std::span<std::uint8_t> rows);

}  // namespace imaging::png
