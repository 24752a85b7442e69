// Writes a PNG file in the smallest 8-bit colour form that holds the picture.
#pragma once

#include <optional>

#include "imaging/codecs/zlib_api.h"
#include "imaging/pixels.h"

namespace imaging {

// `alpha` says whether the pixels' alpha counts.
[[nodiscard]] std::optional<Bytes> EncodePng(ConstPixelView pixels, bool alpha, const Zlib& zlib);

}  // namespace imaging
