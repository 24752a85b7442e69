/*
 * Reads a PNG in two steps. ParsePng walks the chunks, checks them and gathers spans of their data
 * in a PngFile; DecodePng joins the image data, decompresses it and passes the filtered rows to
 * RowsToPixels. Chunk data is not copied while parsing, so the file's bytes must stay alive until
 * decoding is done. With zlib at hand, checksums are tested and its decompressor, if present, goes
 * first.
 */
#include "imaging/codecs/png_decoder.h"

#include <bit>

#include "imaging/codecs/byte_order.h"
#include "imaging/codecs/inflate.h"
#include "imaging/codecs/png_rows.h"

namespace imaging {
namespace {

constexpr int kChunkOverhead = 12;  // Length, type and checksum.
constexpr std::size_t kHeaderSize = 13;
constexpr std::size_t kBestDeflateRatio = 1032;

// One chunk whose bounds At has checked, so the other methods index it freely. Size counts the 12
// bytes around the data, which itself starts at byte 8.
class Chunk {
 public:
  static std::optional<Chunk> At(ByteSpan file, std::int64_t offset) {
    if (!Slice(file, offset, kChunkOverhead)) return {};
    const std::int64_t length = Big32(file, offset);
    // A length near 4 GiB plus 12 still fits, as the sum is 64 bits wide.
    const auto whole = Slice(file, offset, length + kChunkOverhead);
    if (!whole || length > INT32_MAX) return {};
    return Chunk(*whole);
  }

  std::size_t Size() const { return whole_.size(); }
  bool Is(std::string_view type) const { return HasText(whole_, 4, type); }
  ByteSpan Data() const { return whole_.subspan(8, Size() - kChunkOverhead); }
  // Some writers leave the checksum 0.
  bool Intact(const Zlib* zlib) const {
    const std::uint32_t stored = Big32(whole_, Size() - 4);
    // The checksum covers type and data but not the length, hence 4 bytes in and 8 fewer.
    return !zlib || stored == 0 ||
           zlib->crc32(0, whole_.data() + 4, static_cast<unsigned>(Size() - 8)) == stored;
  }

 private:
  explicit Chunk(ByteSpan whole) : whole_(whole) {}

  ByteSpan whole_;
};

bool IsAllowedDepth(int color_type, unsigned depth) {
  if (png::SamplesPerPixel(color_type) == 0 || !std::has_single_bit(depth) || depth > 16) {
    return false;
  }
  // Palette indices take 1 to 8 bits, grey 1 to 16, and the other types 8 or 16.
  return color_type == png::kIndexed ? depth <= 8 : color_type == png::kGray || depth >= 8;
}

bool ReadHeader(ByteSpan data, PngFile& file) {
  if (data.size() < kHeaderSize) return false;
  const int compression = data[10], filter = data[11], interlace = data[12];
  if (!IsDecodableSize(Big32(data, 0), Big32(data, 4)) || !IsAllowedDepth(data[9], data[8]) ||
      compression != 0 || filter != 0 || interlace > 1) {
    return false;
  }
  file.width = static_cast<int>(Big32(data, 0));
  file.height = static_cast<int>(Big32(data, 4));
  file.bit_depth = data[8];
  file.color_type = static_cast<png::ColorType>(data[9]);
  file.interlaced = interlace == 1;
  return true;
}

bool IsUsableTransparency(png::ColorType type, ByteSpan data) {
  // Converter later reads a key of 2 or 6 bytes, testing only that it is not empty, so short ones
  // must stop here.
  return type == png::kIndexed || (type == png::kGray && data.size() >= 2) ||
         (type == png::kRgb && data.size() >= 6);
}

// False ends the walk with an error.
bool TakeChunk(const Chunk& chunk, const Zlib* zlib, PngFile& file) {
  const ByteSpan data = chunk.Data();
  const bool has_header = file.width > 0;
  // Empty chunks pass unchecked, and an empty IDAT adds no part.
  if (data.empty()) return true;
  if (chunk.Is("IHDR")) return !has_header && chunk.Intact(zlib) && ReadHeader(data, file);
  if (chunk.Is("IDAT")) {
    file.image_data.push_back(data);
    return chunk.Intact(zlib);
  }
  // The other chunks mean something only for a known colour type.
  if (!has_header) return true;
  if (chunk.Is("PLTE") && file.color_type != png::kGray && file.color_type != png::kGrayAlpha) {
    file.palette = data;
    return chunk.Intact(zlib) && data.size() % 3 == 0;
  }
  // A damaged or unusable tRNS is passed over, whereas a damaged PLTE fails the file.
  if (chunk.Is("tRNS") && IsUsableTransparency(file.color_type, data) && chunk.Intact(zlib)) {
    file.transparency = data;
  }
  return true;
}

std::size_t CompressedSize(const PngFile& file) {
  std::size_t size = 0;
  for (const ByteSpan part : file.image_data) size += part.size();
  return size;
}

bool Decompress(ByteSpan stream, const Zlib* zlib, Bytes& rows) {
  if (zlib && zlib->uncompress) {
    // Goes in as the room in `rows` and comes back as the bytes written. If that falls short,
    // Inflate tries the stream again from its start.
    auto size = static_cast<Zlib::Length>(rows.size());
    const auto stream_size = static_cast<Zlib::Length>(stream.size());
    const int result = zlib->uncompress(rows.data(), &size, stream.data(), stream_size);
    if (result == Zlib::kOk && size == rows.size()) return true;
  }
  // Ours also takes what zlib refuses: surplus data, or a wrong header or checksum.
  return Inflate(stream, rows);
}

}  // namespace

bool IsPng(ByteSpan bytes) { return HasText(bytes, 0, png::kSignature); }

std::optional<PngFile> ParsePng(ByteSpan bytes, const Zlib* zlib) {
  if (!IsPng(bytes)) return {};
  PngFile file;
  for (std::int64_t offset = png::kSignature.size();;) {
    const auto chunk = Chunk::At(bytes, offset);
    if (!chunk || !TakeChunk(*chunk, zlib, file)) return {};
    if (chunk->Is("IEND")) break;
    offset += chunk->Size();
  }
  if (file.width == 0 || file.image_data.empty()) return {};
  // Data that could never fill the picture is refused before any memory is spent on it.
  if (png::FilteredSize(file) > CompressedSize(file) * kBestDeflateRatio) return {};
  return file;
}

std::optional<Pixels> DecodePng(const PngFile& file, const Zlib* zlib) {
  ByteSpan stream = file.image_data.front();
  Bytes joined;
  if (file.image_data.size() > 1) {
    joined.reserve(CompressedSize(file));
    // The parts are one zlib stream cut at arbitrary places, so they can't be unpacked singly.
    for (const ByteSpan part : file.image_data) {
      joined.insert(joined.end(), part.begin(), part.end());
    }
    stream = joined;
  }
  // RowsToPixels reads this buffer without testing for its end, so the size must be exact.
  Bytes rows(png::FilteredSize(file));
  if (!Decompress(stream, zlib, rows)) return {};
  return png::RowsToPixels(file, rows);
}

std::optional<Pixels> DecodePng(ByteSpan bytes, const Zlib* zlib) {
  const auto file = ParsePng(bytes, zlib);
  return file ? DecodePng(*file, zlib) : std::nullopt;
}

}  // namespace imaging
