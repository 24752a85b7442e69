// Decompresses a zlib stream (RFC 1950 and 1951) where zlib itself is missing or gives up.
#pragma once

#include "imaging/pixels.h"

namespace imaging {

// Succeeds when `output` is full; surplus input is ignored. Checks no header and no checksum.
[[nodiscard]] bool Inflate(ByteSpan stream, std::span<std::uint8_t> output);

}  // namespace imaging
