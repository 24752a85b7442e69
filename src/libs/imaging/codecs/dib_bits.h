// The uncompressed rows that bitmap files and icon entries have in common.
#pragma once

#include "imaging/pixels.h"

namespace imaging {

constexpr bool IsDibBitCount(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Fills `out`, first row first, from `rows`, which must hold enough of them. `palette` has four
// bytes an entry; an index beyond it is black. With 32 bits the fourth byte is taken as it is;
// all other pixels come out opaque.
void ReadDibRows(ByteSpan rows, int bit_count, ByteSpan palette, PixelView out);

// Likewise for an icon's AND mask: clears the pixels whose bit is set and makes the others opaque.
// Returns whether any was cleared.
bool ApplyAndMask(ByteSpan mask_rows, PixelView pixels);

}  // namespace imaging
