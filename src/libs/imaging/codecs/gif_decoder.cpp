/*
 * Walks the blocks of a GIF file and turns each image it meets into pixels. FrameReader consumes
 * the file front to back: an extension may set the delay and transparency for the next image,
 * whose sub-blocks are then joined, expanded by ExpandLzw and coloured by Colorize. A read past
 * the end empties the reader, so the walk stops there. An image whose data cannot be expanded
 * still yields a frame, with empty pixels, and the walk goes on behind it. One pixel budget is
 * shared by all frames of a reader.
 */
#include "imaging/codecs/gif_decoder.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "imaging/codecs/byte_order.h"

namespace imaging {
namespace {

constexpr int kSignatureSize = 6;
constexpr int kHeaderSize = 13;
constexpr int kDescriptorSize = 9;
constexpr int kExtensionIntroducer = 0x21;
constexpr int kGraphicControlLabel = 0xF9;
constexpr int kImageSeparator = 0x2C;
constexpr int kHasColorTable = 0x80;
constexpr int kIsInterlaced = 0x40;
constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

// Expands LZW data to exactly `count` colour indices.
std::optional<Bytes> ExpandLzw(ByteSpan data, int root_bits, std::size_t count) {
  // No code stands for more indices than there are codes, and none is shorter than two bits.
  if (root_bits < 1 || root_bits > 8 || count / kMaxCodes > data.size() * 4) return {};
  // With root_bits 2, codes 0 to 3 are colours, 4 clears, 5 ends, 6 is the first string, and codes
  // start at 3 bits.
  const int clear_code = 1 << root_bits;
  const int end_code = clear_code + 1;

  // Every string in the dictionary is a stretch of the output.
  struct Stretch {
    std::size_t start = 0;
    std::size_t size = 0;
  };
  // Has room for every 12-bit code, so no index below needs a further check. Entries from before a
  // clear code stay but cannot be reached, because codes from next_code on are refused.
  std::vector<Stretch> dictionary(kMaxCodes);
  Stretch previous;
  int next_code = end_code + 1;
  int code_bits = root_bits + 1;

  Bytes indices;
  indices.reserve(count);
  std::uint32_t bits = 0;
  int bit_count = 0;
  for (std::size_t at = 0; indices.size() < count;) {
    // Codes are packed from the low bits up. At most 11 bits are left over before a byte is added,
    // so `bits` never holds more than 19.
    for (; bit_count < code_bits; bit_count += 8) {
      if (at == data.size()) return {};
      bits |= std::uint32_t{data[at++]} << bit_count;
    }
    const int code = static_cast<int>(bits & ((1u << code_bits) - 1));
    bits >>= code_bits;
    bit_count -= code_bits;

    if (code == clear_code) {
      // An empty `previous` keeps the first code after a clear from adding a string: there is
      // nothing yet to extend.
      previous = {};
      next_code = end_code + 1;
      code_bits = root_bits + 1;
      continue;
    }
    // The new string ends in the first index of the one that follows, which may be itself.
    if (previous.size > 0 && next_code < kMaxCodes) {
      // Output is contiguous, so one more index after the previous string is the first index of
      // the string about to be written. This must come before the range check, since the current
      // code may name this very entry.
      dictionary[next_code++] = {previous.start, previous.size + 1};
    }
    if (code == end_code || code >= next_code) return {};
    // Codes grow as soon as the next free one needs another bit: when next_code reaches 8, 3-bit
    // codes become 4-bit ones. At 12 bits they stay, and a full dictionary is used unchanged until
    // a clear code.
    if (next_code >= 1 << code_bits && code_bits < kMaxCodeBits) ++code_bits;

    const std::size_t start = indices.size();
    if (code < clear_code) {
      indices.push_back(static_cast<std::uint8_t>(code));
    } else {
      const Stretch string = dictionary[code];
      const std::size_t size = std::min(string.size, count - start);
      // Goes index by index because a string may end in its own first index, which the first round
      // of this loop appends.
      for (std::size_t i = 0; i < size; ++i) indices.push_back(indices[string.start + i]);
    }
    previous = {start, indices.size() - start};
  }
  return indices;
}

struct GraphicControl {
  int delay = 0;
  int disposal = 0;
  std::optional<std::uint8_t> transparent_index{};
};

// Needs exactly width * height indices, which ExpandLzw guarantees; the iterator below is not
// checked against the end.
Pixels Colorize(const Bytes& indices, int width, int height, bool interlaced, ByteSpan color_table,
                const GraphicControl& control) {
  std::array<Pixel, 256> colors;
  // Any index value is valid for this table: those beyond a short colour table give opaque black.
  colors.fill(kOpaque);
  for (std::size_t i = 0; i < color_table.size() / 3; ++i) {
    colors[i] = MakePixel(color_table[3 * i], color_table[3 * i + 1], color_table[3 * i + 2]);
  }
  // Must follow the colour table, which would otherwise overwrite the transparent entry.
  if (control.transparent_index) colors[*control.transparent_index] = 0;

  Pixels pixels(width, height);
  pixels.alpha = control.transparent_index.has_value();
  pixels.format = eImageFormatUC::img_GIF;
  auto index = indices.begin();
  const auto fill_rows = [&](int first, int step) {
    for (int y = first; y < height; y += step) {
      for (Pixel& pixel : pixels.View().Row(y)) pixel = colors[*index++];
    }
  };
  if (interlaced) {
    // Interlaced files store the rows in four passes. For a height of 10 these are rows 0 and 8,
    // then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      fill_rows(first, step);
    }
  } else {
    fill_rows(0, 1);
  }
  return pixels;
}

// Walks the blocks of a file. Every read goes through Take, which knows where the file ends.
class FrameReader {
 public:
  // `file` must pass IsGif.
  explicit FrameReader(ByteSpan file) : rest_(file.subspan(kHeaderSize)) {
    global_colors_ = TakeColorTable(file[10]).value_or(ByteSpan());
  }

  // Nothing at the end of the file, or where it stops making sense.
  std::optional<GifFrame> Next() {
    // Starts afresh on each call, so an extension affects just the image that follows it.
    GraphicControl control;
    while (const auto introducer = Take(1)) {
      const int kind = introducer->front();
      if (kind == kImageSeparator) return ReadImage(control);
      // Stray zero bytes between blocks are skipped.
      if (kind == 0) continue;
      if (kind != kExtensionIntroducer || !ReadExtension(control)) break;
    }
    return {};
  }

 private:
  // A failed read drops the rest of the file. Callers can therefore take several parts in a row
  // and test them together afterwards.
  std::optional<ByteSpan> Take(std::size_t size) {
    const auto taken = Slice(rest_, 0, size);
    rest_ = taken ? rest_.subspan(size) : ByteSpan();
    return taken;
  }

  std::optional<ByteSpan> TakeColorTable(int flags) {
    // The low three bits give the table's size: 0 means 2 colours or 6 bytes, 7 means 256 colours
    // or 768 bytes. Without a table this takes zero bytes, which succeeds even at the end of the
    // file.
    return Take(flags & kHasColorTable ? 3 * (2 << (flags & 7)) : 0);
  }

  std::optional<Bytes> TakeSubBlocks() {
    Bytes data;
    while (const auto size = Take(1)) {
      if (size->front() == 0) return data;
      // When the block is cut off, Take has emptied the reader, so the loop ends and nothing is
      // returned.
      if (const auto block = Take(size->front())) {
        data.insert(data.end(), block->begin(), block->end());
      }
    }
    return {};
  }

  bool ReadExtension(GraphicControl& control) {
    const auto label = Take(1);
    const auto data = TakeSubBlocks();
    if (!label || !data) return false;
    if (label->front() == kGraphicControlLabel && data->size() >= 4) {
      const int flags = data->front();
      // Replaces the whole struct, so an earlier extension's transparent index does not linger.
      control = {.delay = Little16(*data, 1), .disposal = (flags >> 2) & 7};
      if (flags & 1) control.transparent_index = (*data)[3];
    }
    return true;
  }

  std::optional<GifFrame> ReadImage(const GraphicControl& control) {
    const auto descriptor = Take(kDescriptorSize);
    if (!descriptor) return {};
    const int flags = (*descriptor)[8];
    // All parts are taken before any is judged, which leaves the reader at the next block even if
    // this image is then given up.
    const auto local_colors = TakeColorTable(flags);
    const auto root_bits = Take(1);
    const auto data = TakeSubBlocks();
    if (!local_colors || !root_bits || !data) return {};

    GifFrame frame{.left = Little16(*descriptor, 0),
                   .top = Little16(*descriptor, 2),
                   .delay = control.delay,
                   .disposal = control.disposal,
                   .pixels = {}};
    const int width = Little16(*descriptor, 4);
    const int height = Little16(*descriptor, 6);
    const std::int64_t count = std::int64_t{width} * height;
    const ByteSpan colors = local_colors->empty() ? global_colors_ : *local_colors;
    if (colors.empty() || count == 0 || count > pixels_left_) return frame;
    // Charged before expansion, so damaged images use up the budget too.
    pixels_left_ -= count;
    if (const auto indices = ExpandLzw(*data, root_bits->front(), count)) {
      frame.pixels = Colorize(*indices, width, height, flags & kIsInterlaced, colors, control);
    }
    return frame;
  }

  ByteSpan rest_;
  ByteSpan global_colors_;
  std::int64_t pixels_left_ = kMaxDecodedPixels;  // For all frames together.
};

}  // namespace

bool IsGif(ByteSpan bytes) {
  // The whole header must be there: FrameReader skips it unchecked, and the screen size and flags
  // are read from it.
  if (bytes.size() < kHeaderSize) return false;
  std::string signature;
  for (const int letter : bytes.first(kSignatureSize)) {
    signature += static_cast<char>(std::tolower(letter));
  }
  return signature == "gif89a" || signature == "gif87a";
}

std::optional<Pixels> DecodeGif(ByteSpan bytes) {
  if (!IsGif(bytes)) return {};
  auto frame = FrameReader(bytes).Next();
  if (!frame || frame->pixels.data.empty()) return {};
  return std::move(frame->pixels);
}

std::optional<GifAnimation> DecodeGifAnimation(ByteSpan bytes) {
  if (!IsGif(bytes)) return {};
  GifAnimation animation{.width = Little16(bytes, 6), .height = Little16(bytes, 8), .frames = {}};
  if (std::int64_t{animation.width} * animation.height > kMaxDecodedPixels) return {};
  auto& frames = animation.frames;
  // Damaged frames in the middle are kept, with empty pixels, so that their delay and disposal
  // survive; those at the end are removed.
  FrameReader reader(bytes);
  while (auto frame = reader.Next()) frames.push_back(std::move(*frame));
  while (!frames.empty() && frames.back().pixels.data.empty()) frames.pop_back();
  if (frames.empty()) return {};
  return animation;
}

}  // namespace imaging
