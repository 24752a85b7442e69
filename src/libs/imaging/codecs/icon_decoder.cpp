/*
 * Reads the directory of an icon or cursor file, picks the entry that suits a wished size and
 * depth, and decodes entries stored as bitmaps. ReadIconDirectory corrects each entry by the
 * header of its own data and marks whether it is usable; BestIconIndex considers usable entries
 * alone. DecodeIconBitmap locates the parts again from the entry's fields, so the file's bytes
 * must outlive the directory.
 */
#include "imaging/codecs/icon_decoder.h"

#include <cstdlib>

#include "imaging/alpha_channel.h"
#include "imaging/codecs/byte_order.h"
#include "imaging/codecs/dib_bits.h"
#include "imaging/codecs/png_decoder.h"

namespace imaging {
namespace {

constexpr int kFileHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kIconType = 1;
constexpr int kCursorType = 2;
constexpr int kInfoHeaderSize = 40;
constexpr int kLargestSide = 256;
constexpr int kDefaultSide = 32;
constexpr int kWorstScore = 10000;

struct BitmapParts {
  ByteSpan palette;
  ByteSpan color_rows;
  ByteSpan mask_rows;
};

// The parts lie in the order header, palette, colour rows, mask rows. A 32 by 32 entry with 4 bits
// in 744 bytes has 40 of header, 512 of colour and 128 of mask, which leaves 64 bytes or 16
// palette entries.
std::optional<BitmapParts> FindBitmapParts(const IconEntry& entry) {
  const ByteSpan data = entry.data;
  if (data.size() < kInfoHeaderSize || !IsDibBitCount(entry.bit_count)) return {};
  const std::int64_t header_size = Little32(data, 0);
  const std::int64_t color_size = AlignedRowBytes(entry.bit_count, entry.width) * entry.height;
  const std::int64_t mask_size = AlignedRowBytes(1, entry.width) * entry.height;
  // The palette is as long as the room that the other parts leave; headers often lie about it.
  const std::int64_t room = std::ssize(data) - header_size - color_size - mask_size;
  const std::int64_t palette_size =
      entry.bit_count > 8 ? 0 : 4 * std::min<std::int64_t>(room / 4, 1 << entry.bit_count);

  const auto palette = Slice(data, header_size, palette_size);
  const auto color_rows = Slice(data, header_size + palette_size, color_size);
  // Counted from the end of the data, so spare bytes after the colour rows do not shift the mask.
  const auto mask_rows = Slice(data, std::ssize(data) - mask_size, mask_size);
  if (header_size < kInfoHeaderSize || !palette || !color_rows || !mask_rows) return {};
  return BitmapParts{*palette, *color_rows, *mask_rows};
}

// The depth used for choosing an entry: 8-bit RGB counts as 24, anything with alpha or 16-bit
// samples as 32, and grey or palette images as their own depth. Zero marks the entry as unusable.
int PngBitCount(int depth, int color_type) {
  if (depth == 0) return 0;
  if (depth == 16 || color_type == png::kGrayAlpha || color_type == png::kRgbAlpha) return 32;
  return color_type == png::kRgb ? 24 : depth;
}

// Corrects the directory's claims by the PNG header.
bool ParsePNGheader(IconEntry& entry) {
  const ByteSpan data = entry.data;
  // 26 bytes reach just past the colour type at offset 25, the last byte read below.
  if (data.size() < 26 || !IsPng(data) || !HasText(data, 12, "IHDR")) return false;
  const auto take_side = [&](std::uint32_t value, int& side) {
    if (value >= 1 && value <= kLargestSide) {
      side = static_cast<int>(value);
    } else {
      // A side out of range keeps the directory's value, and the bit count is then taken from the
      // PNG header.
      entry.bit_count = 0;
    }
  };
  take_side(Big32(data, 16), entry.width);
  take_side(Big32(data, 20), entry.height);
  if (entry.bit_count == 0) entry.bit_count = PngBitCount(data[24], data[25]);
  return entry.bit_count > 0;
}

// A side is stored in one byte, where 0 stands for 256. Data outside the file becomes an empty
// span, and the entry then stays unusable.
IconEntry ReadEntry(ByteSpan file, ByteSpan record) {
  IconEntry entry{
      .width = record[0] ? record[0] : kLargestSide,
      .height = record[1] ? record[1] : kLargestSide,
      .bit_count = Little16(record, 6),
      .data = Slice(file, Little32(record, 12), Little32(record, 8)).value_or(ByteSpan())};
  // Where a bitmap header has its bit count, a PNG file has the end of "IHDR".
  constexpr int kBitCountOffset = 14;
  if (!Slice(entry.data, kBitCountOffset, 2)) return entry;
  entry.png = HasText(entry.data, kBitCountOffset, "DR");
  if (entry.png) {
    entry.usable = ParsePNGheader(entry);
    return entry;
  }
  // The bitmap's own header wins over the directory unless it holds zero. This must precede
  // FindBitmapParts, which computes row sizes from the bit count.
  if (const int bit_count = Little16(entry.data, kBitCountOffset)) entry.bit_count = bit_count;
  entry.usable = FindBitmapParts(entry).has_value();
  return entry;
}

// 0 for an exact match. A side that is too small counts double, and negative.
std::int64_t Score(const IconEntry& entry, int width, int height, int bit_depth) {
  if (entry.bit_count > 32) return -kWorstScore;
  // For a wish of 32 by 32 at 32 bits, a 48 by 48 entry of that depth scores 16 + 16 = 32, and a
  // 24 by 24 one scores -16 - 16 = -32.
  const auto side = [](std::int64_t excess) { return excess < 0 ? 2 * excess : excess; };
  return side(entry.width - width) + side(entry.height - height) +
         std::abs(bit_depth - entry.bit_count);
}

}  // namespace

bool IsIcon(ByteSpan bytes) {
  return bytes.size() >= kFileHeaderSize && Little16(bytes, 0) == 0 &&
         (Little16(bytes, 2) == kIconType || Little16(bytes, 2) == kCursorType);
}

std::optional<IconDirectory> ReadIconDirectory(ByteSpan bytes) {
  if (!IsIcon(bytes)) return {};
  const int count = Little16(bytes, 4);
  // Adds up the directory and the claimed sizes of all entries. A total larger than the file
  // refuses it, even if entries share data. 64 bits hold the sum of 65535 sizes of 32 bits.
  std::int64_t claimed = kFileHeaderSize + kEntrySize * count;
  if (count < 1 || claimed > std::ssize(bytes)) return {};

  IconDirectory directory{.cursor = Little16(bytes, 2) == kCursorType};
  bool accepted = true;
  for (int i = 0; i < count; ++i) {
    const ByteSpan record = bytes.subspan(kFileHeaderSize + kEntrySize * i, kEntrySize);
    claimed += Little32(record, 8);
    const IconEntry& entry = directory.entries.emplace_back(ReadEntry(bytes, record));
    if (entry.png) {
      accepted = entry.usable;
    } else if (entry.bit_count == 0 && !entry.data.empty()) {
      accepted = false;
    }
  }
  if (!accepted || claimed > std::ssize(bytes)) return {};
  return directory;
}

std::optional<std::size_t> BestIconIndex(const IconDirectory& directory, int width, int height,
                                         int bit_depth) {
  if (width < 1) width = kDefaultSide;
  if (height < 1) height = kDefaultSide;
  std::optional<std::size_t> first, above, nearest;
  std::int64_t above_score = kWorstScore;
  // One below the worst score, so an entry with more than 32 bits never becomes the nearest and is
  // left to `first`.
  std::int64_t nearest_score = kWorstScore - 1;
  for (std::size_t i = 0; i < directory.entries.size(); ++i) {
    const IconEntry& entry = directory.entries[i];
    if (!entry.usable) continue;
    if (!first) first = i;
    const std::int64_t score = Score(entry, width, height, bit_depth);
    if (score == 0) return i;
    // Ties go to the earlier entry above the wish, and to the later one below it.
    if (score > 0 && score < above_score) {
      above = i;
      above_score = score;
    }
    // Adds the distance from 32 bits, so of two entries with equally distant scores the deeper one
    // is nearer.
    const std::int64_t distance = std::abs(score) + std::abs(32 - entry.bit_count);
    if (distance <= nearest_score) {
      nearest = i;
      nearest_score = distance;
    }
  }
  return above ? above : nearest ? nearest : first;
}

std::optional<Pixels> DecodeIconBitmap(const IconEntry& entry, bool cursor) {
  using enum eImageFormatUC;
  const auto parts = FindBitmapParts(entry);
  if (!parts) return {};
  Pixels pixels(entry.width, entry.height);
  // The file stores the bottom row first. Colour and mask rows go through the same flipped view,
  // so they stay aligned.
  const PixelView rows = pixels.View().UpsideDown();
  ReadDibRows(parts->color_rows, entry.bit_count, parts->palette, rows);
  // Many 32-bit icons leave the fourth byte zero throughout. Taken as alpha it would hide the
  // whole picture, so the mask decides then; otherwise the mask is ignored.
  if (entry.bit_count == 32 && AnyAlphaSet(rows)) {
    Premultiply(rows);
    pixels.format = cursor ? img_CursorARGB : img_IconARGB;
  } else {
    pixels.alpha = ApplyAndMask(parts->mask_rows, rows);
    pixels.format = cursor ? img_Cursor : img_Icon;
  }
  return pixels;
}

}  // namespace imaging
