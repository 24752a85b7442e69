/*
 * Turns padded file rows into 32-bit pixels, through a palette or from the colour bits themselves,
 * and applies an icon's mask to them. Rows are filled in the order of the view, so a caller with
 * bottom-up data passes an upside-down view.
 */
#include "imaging/codecs/dib_bits.h"

#include "imaging/codecs/byte_order.h"

namespace imaging {
namespace {

Pixel ReadDibPixel(ByteSpan row, int x, int bit_count, ByteSpan palette) {
  switch (bit_count) {
    case 32:
      return Little32(row, 4 * x);
    case 24:
      return MakePixel(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    case 16: {
      const unsigned value = Little16(row, 2 * x);
      // Repeats the top bits at the bottom so that the full range is reached: 31 becomes 248 | 7 =
      // 255, and 0 stays 0.
      const auto widen = [](unsigned five_bits) { return five_bits << 3 | five_bits >> 2; };
      return MakePixel(widen(value >> 10 & 31), widen(value >> 5 & 31), widen(value & 31));
    }
    default: {
      // A short palette makes Slice return nothing here, so a large index cannot read beyond it.
      const auto entry = Slice(palette, 4 * PackedSample(row.data(), x, bit_count), 4);
      return kOpaque | (entry ? Little32(*entry, 0) : 0);
    }
  }
}

}  // namespace

void ReadDibRows(ByteSpan rows, int bit_count, ByteSpan palette, PixelView out) {
  const std::size_t row_size = AlignedRowBytes(bit_count, out.width);
  for (int y = 0; y < out.height; ++y) {
    const ByteSpan row = rows.subspan(y * row_size, row_size);
    for (int x = 0; Pixel & pixel : out.Row(y)) pixel = ReadDibPixel(row, x++, bit_count, palette);
  }
}

bool ApplyAndMask(ByteSpan mask_rows, PixelView pixels) {
  const std::size_t row_size = AlignedRowBytes(1, pixels.width);
  bool any_clear = false;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; Pixel & pixel : pixels.Row(y)) {
      const bool clear = PackedSample(&mask_rows[y * row_size], x++, 1);
      pixel = clear ? 0 : pixel | kOpaque;
      any_clear |= clear;
    }
  }
  return any_clear;
}

}  // namespace imaging
