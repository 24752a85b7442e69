#include "imaging/codecs/bitmap_file.h"

#include <cstdlib>

#include "imaging/alpha_channel.h"
#include "imaging/codecs/byte_order.h"
#include "imaging/codecs/dib_bits.h"

namespace imaging {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;
constexpr int kColorMasksSize = 12;

enum Compression : std::uint32_t { kUncompressed, kRunLength8, kRunLength4, kBitFields };

struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;
  int bit_count = 0;
  std::uint32_t compression = kUncompressed;
  std::int64_t compressed_size = 0;
  std::int64_t colors_used = 0;
};

std::optional<Header> ReadHeader(ByteSpan header) {
  if (header.size() == kCoreHeaderSize) {
    return Header{.width = Little16(header, 4),
                  .height = Little16(header, 6),
                  .bit_count = Little16(header, 10)};
  }
  if (header.size() < kInfoHeaderSize) return {};
  return Header{.width = static_cast<std::int32_t>(Little32(header, 4)),
                .height = static_cast<std::int32_t>(Little32(header, 8)),
                .bit_count = Little16(header, 14),
                .compression = Little32(header, 16),
                .compressed_size = Little32(header, 20),
                .colors_used = Little32(header, 32)};
}

// The palette or colour masks behind the header.
std::int64_t ColorTableSize(const Header& header, std::int64_t header_size) {
  if (header.bit_count > 8) {
    return header.compression == kBitFields && header_size == kInfoHeaderSize ? kColorMasksSize : 0;
  }
  const std::int64_t full = 1 << header.bit_count;
  const std::int64_t colors = header.colors_used ? std::min(header.colors_used, full) : full;
  return colors * (header_size == kCoreHeaderSize ? 3 : 4);
}

}  // namespace

bool IsBitmap(ByteSpan bytes) { return HasText(bytes, 0, "BM"); }

std::optional<BitmapFile> ParseBitmap(ByteSpan bytes) {
  if (!IsBitmap(bytes) || bytes.size() < kFileHeaderSize + kCoreHeaderSize) return {};
  const std::int64_t header_size = Little32(bytes, kFileHeaderSize);
  const auto header = ReadHeader(Slice(bytes, kFileHeaderSize, header_size).value_or(ByteSpan()));
  if (!header || !IsDibBitCount(header->bit_count) || header->compression > kBitFields) return {};
  const std::int64_t height = std::abs(header->height);
  if (!IsDecodableSize(header->width, height)) return {};

  const bool run_length = header->compression == kRunLength8 || header->compression == kRunLength4;
  const std::int64_t rows_size = run_length
                                     ? header->compressed_size
                                     : AlignedRowBytes(header->bit_count, header->width) * height;
  const auto rows = Slice(bytes, Little32(bytes, 10), rows_size);
  const auto palette =
      Slice(bytes, kFileHeaderSize + header_size, ColorTableSize(*header, header_size));
  if (!rows || rows->empty() || !palette) return {};
  return BitmapFile{.width = static_cast<int>(header->width),
                    .height = static_cast<int>(height),
                    .bit_count = header->bit_count,
                    .top_down = header->height < 0,
                    .plain = header->compression == kUncompressed && header_size >= kInfoHeaderSize,
                    .palette = *palette,
                    .rows = *rows};
}

Pixels DecodeBitmap(const BitmapFile& file) {
  Pixels pixels(file.width, file.height);
  const PixelView view = pixels.View();
  ReadDibRows(file.rows, file.bit_count, file.palette, file.top_down ? view : view.UpsideDown());
  SettleAlpha(pixels);
  return pixels;
}

}  // namespace imaging
