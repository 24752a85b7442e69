/*
 * Unpacks a zlib stream into an output whose size the caller knows beforehand. Inflater reads
 * block after block: stored bytes are copied, while compressed blocks are expanded with either the
 * fixed codes or codes sent in the block. BitReader supplies the bits and HuffmanCode turns them
 * into symbols, which are literal bytes or the lengths and distances of earlier output to repeat.
 * Bits must be refilled before they are taken, since Peek does not check how many are left.
 * Success means that the output was filled completely.
 */
#include "imaging/codecs/inflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "imaging/codecs/byte_order.h"

namespace imaging {
namespace {

// Refill loads eight bytes as one number and needs the first of them in the lowest bits.
static_assert(std::endian::native == std::endian::little);

constexpr int kZlibHeaderSize = 2;
constexpr int kMaxCodeLength = 15;
constexpr int kLiteralSymbols = 288;
constexpr int kDistanceSymbols = 32;
// Symbols 30 and 31 take part in the fixed code but stand for no distance.
constexpr int kValidDistanceSymbols = 30;
constexpr int kEndOfBlock = 256;
// Larger than any real symbol, so the range checks in Expand reject it without a test of its own.
constexpr int kNoSymbol = 0xFFF;

struct Range {
  std::uint16_t base;
  std::uint8_t extra_bits;
};

// Indexed by symbol - 257. Symbol 266 gives {13, 1}: a length of 13 plus one extra bit, so 13 or
// 14.
constexpr Range kLengths[] = {
    {3, 0},  {4, 0},  {5, 0},  {6, 0},   {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 1}, {13, 1},
    {15, 1}, {17, 1}, {19, 2}, {23, 2},  {27, 2},  {31, 2},  {35, 3},  {43, 3},  {51, 3}, {59, 3},
    {67, 4}, {83, 4}, {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0}};

constexpr auto kDistances = [] {
  std::array<Range, kDistanceSymbols> ranges{};
  unsigned base = 1;
  for (int symbol = 0; symbol < kDistanceSymbols; ++symbol) {
    // Symbols 0 to 3 are the distances 1 to 4. After that each pair of symbols has one more extra
    // bit: 4 and 5 start at 5 and 7 with one bit, 6 starts at 9 with two.
    const int extra_bits = std::max(0, symbol / 2 - 1);
    ranges[symbol] = {static_cast<std::uint16_t>(base), static_cast<std::uint8_t>(extra_bits)};
    base += 1u << extra_bits;
  }
  return ranges;
}();

// Hands out zeros beyond the end, so that the hot loop need not test for it; Overran() tells.
class BitReader {
 public:
  explicit BitReader(ByteSpan input) : input_(input) {}

  // Makes 56 bits available: enough for a length and a distance with their extra bits.
  void Refill() {
    std::uint64_t word = 0;
    if (next_ + sizeof word <= input_.size()) [[likely]] {
      std::memcpy(&word, input_.data() + next_, sizeof word);
    } else if (next_ < input_.size()) {
      std::uint64_t tail = 0;
      std::memcpy(&tail, input_.data() + next_, input_.size() - next_);
      word = tail;
    }
    // Bits above count_ may already be filled from the next byte. They are loaded again at the
    // same place with the same values, so the OR does no harm.
    bits_ |= word << count_;
    // Counts whole bytes only. With 10 bits left, 53 / 8 = 6 bytes are added, and 10 | 56 = 58 is
    // the new count.
    next_ += (63 - count_) / 8;
    count_ |= 56;
  }
  unsigned Peek(unsigned count) const { return bits_ & ((1u << count) - 1); }
  void Drop(unsigned count) {
    bits_ >>= count;
    count_ -= count;
  }
  unsigned Take(unsigned count) {
    const unsigned value = Peek(count);
    Drop(count);
    return value;
  }
  // Skips to the next whole byte first.
  std::optional<ByteSpan> TakeBytes(std::size_t size) {
    // Gives back whole bytes that were loaded but not used. After a first Refill and three bits
    // taken, next_ is 7 and count_ is 53, so the start is 7 - 6 = 1.
    const std::size_t start = next_ - count_ / 8;
    next_ = start + size;
    bits_ = count_ = 0;
    return Slice(input_, start, size);
  }
  // Compares the bits consumed, not those loaded, because Refill runs ahead of the decoder.
  bool Overran() const { return next_ * 8 - count_ > input_.size() * 8; }

 private:
  ByteSpan input_;
  std::size_t next_ = 0;
  std::uint64_t bits_ = 0;
  unsigned count_ = 0;
};

// A canonical Huffman code. Short codes are found with one look-up, the rare long ones bit by bit.
class HuffmanCode {
 public:
  // A distance code may be empty or have a single one-bit code, for blocks with few or no matches.
  // Other incomplete codes are refused.
  enum Demand { kComplete, kCompleteOrAtMostOneCode };

  // Lengths must be at most 15, and there may be at most 288 of them; the arrays are sized for
  // that. After a failure the object must not be used for decoding.
  [[nodiscard]] bool Build(ByteSpan lengths, Demand demand) {
    counts_.fill(0);
    for (const int length : lengths) ++counts_[length];
    const auto used = lengths.size() - counts_[0];

    std::array<unsigned, kMaxCodeLength + 2> next_code{};
    std::array<unsigned, kMaxCodeLength + 2> next_index{};
    int unused_codes = 1;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
      // Each further bit doubles the free codes. Lengths 1, 2, 2 leave 1 and then 0, a complete
      // code; three codes of length 1 would give -1, more than there is room for.
      unused_codes = 2 * unused_codes - counts_[length];
      if (unused_codes < 0) return false;
      // The first code of the next length follows the last one of this length with a zero
      // appended. For lengths 1, 2, 2 the codes are 0, 10 and 11.
      next_code[length + 1] = 2 * (next_code[length] + counts_[length]);
      next_index[length + 1] = next_index[length] + counts_[length];
    }
    const bool at_most_one = used <= 1 && used == counts_[1];
    if (unused_codes > 0 && !(demand == kCompleteOrAtMostOneCode && at_most_one)) return false;

    table_.fill(0);
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      const int length = lengths[symbol];
      if (length == 0) continue;
      symbols_[next_index[length]++] = static_cast<std::uint16_t>(symbol);
      if (length > kTableBits) continue;
      // A code arrives first bit lowest, so it is reversed, and each index that ends in it gets
      // the symbol. Code 10 becomes 01 and fills entries 1, 5, 9 and so on, whatever bits follow
      // it.
      for (unsigned at = Reversed(next_code[length]++, length); at < table_.size();
           at += 1u << length) {
        table_[at] = static_cast<std::uint16_t>(symbol << 4 | length);
      }
    }
    return true;
  }

  // kNoSymbol when the next bits are no code.
  int Decode(BitReader& reader) const {
    unsigned entry = table_[reader.Peek(kTableBits)];
    // A real entry has a length of at least 1 and so is never 0. Zero means a code longer than the
    // table's 11 bits, or no code at all.
    if (entry == 0) [[unlikely]] {
      entry = FindLongCode(reader.Peek(kMaxCodeLength));
    }
    reader.Drop(entry & 15);
    return static_cast<int>(entry >> 4);
  }

 private:
  static constexpr int kTableBits = 11;

  static unsigned Reversed(unsigned code, int length) {
    unsigned reversed = 0;
    for (; length > 0; --length, code >>= 1) reversed = reversed << 1 | (code & 1);
    return reversed;
  }

  // Codes of one length are consecutive, so counts alone are enough. With lengths 1, 2, 2 and bits
  // 1, 1, the first bit gives rank 1, beyond the one short code; that leaves rank 0 and index 1.
  // The second bit gives rank 1, hence symbols_[2].
  unsigned FindLongCode(unsigned bits) const {
    unsigned rank = 0;  // Of the code read so far, among those that are no shorter code.
    unsigned index = 0;
    for (int length = 1; length <= kMaxCodeLength; ++length, bits >>= 1) {
      rank = rank << 1 | (bits & 1);
      if (rank < counts_[length]) return symbols_[index + rank] << 4 | length;
      rank -= counts_[length];
      index += counts_[length];
    }
    // The low four bits are zero, so Decode drops nothing.
    return kNoSymbol << 4;
  }

  std::array<std::uint16_t, 1 << kTableBits> table_;  // Symbol << 4 | length; 0 for none.
  std::array<std::uint16_t, kMaxCodeLength + 1> counts_;
  std::array<std::uint16_t, kLiteralSymbols> symbols_;  // In the order of their codes.
};

// The lengths come as one list, literals first and distances behind them.
struct BlockCodes {
  [[nodiscard]] bool Build(ByteSpan lengths, std::size_t literal_count) {
    return literals.Build(lengths.first(literal_count), HuffmanCode::kComplete) &&
           distances.Build(lengths.subspan(literal_count), HuffmanCode::kCompleteOrAtMostOneCode);
  }

  HuffmanCode literals;
  HuffmanCode distances;
};

using CodeLengths = std::array<std::uint8_t, kLiteralSymbols + kDistanceSymbols>;

// Built on first use and then shared. All 288 and 32 symbols get a length, even those that Expand
// refuses, because the codes would otherwise be incomplete.
const BlockCodes& FixedCodes() {
  static const BlockCodes codes = [] {
    CodeLengths lengths;
    for (int symbol = 0; symbol < std::ssize(lengths); ++symbol) {
      lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    std::fill(lengths.begin() + kLiteralSymbols, lengths.end(), 5);
    BlockCodes built;
    (void)built.Build(lengths, kLiteralSymbols);
    return built;
  }();
  return codes;
}

// `room` is what is left of the output, at least `length`.
void CopyMatch(std::uint8_t* out, std::size_t distance, std::size_t length, std::size_t room) {
  constexpr std::size_t kStep = 8;
  const std::uint8_t* from = out - distance;
  std::size_t done = 0;
  // Copies in steps of eight, so a length of 10 writes 16 bytes. The room keeps the surplus inside
  // the output, where later data overwrites it. A distance of at least 8 means that each step
  // reads bytes already written.
  if (distance >= kStep && room >= length + kStep) {
    for (; done < length; done += kStep) std::memcpy(out + done, from + done, kStep);
  } else if (distance == 1) {
    std::memset(out, *from, length);
  } else {
    // Must run forwards byte by byte, since the source may overlap the target: distance 2 and
    // length 5 after "ab" give "ababa".
    for (; done < length; ++done) out[done] = from[done];
  }
}

class Inflater {
 public:
  Inflater(ByteSpan input, std::span<std::uint8_t> output) : reader_(input), output_(output) {}

  bool Run() {
    // Stops once the output is full, even if the last block has not been seen. An empty output
    // succeeds without a read.
    for (bool last = false; !last && written_ < output_.size();) {
      reader_.Refill();
      last = reader_.Take(1);
      // Invented zeros can decode as valid symbols, so the overrun is tested after each block.
      // Until then the output's size bounds what is written.
      if (!ReadBlock(reader_.Take(2)) || reader_.Overran()) return false;
    }
    // A stream that ends early leaves part of the picture unwritten.
    return written_ == output_.size();
  }

 private:
  bool ReadBlock(unsigned type) {
    switch (type) {
      case 0:
        return CopyStored();
      case 1:
        return Expand(FixedCodes());
      case 2:
        return ReadDynamicCodes() && Expand(dynamic_codes_);
      default:
        return false;
    }
  }

  bool CopyStored() {
    const auto header = reader_.TakeBytes(4);
    // The length is followed by its complement: 0x0005 and 0xFFFA give 0xFFFF.
    if (!header || (Little16(*header, 0) ^ Little16(*header, 2)) != 0xFFFF) return false;
    const auto data = reader_.TakeBytes(Little16(*header, 0));
    if (!data || data->size() > output_.size() - written_) return false;
    std::ranges::copy(*data, output_.begin() + written_);
    written_ += data->size();
    return true;
  }

  bool ReadDynamicCodes() {
    constexpr int kOrder[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    constexpr int kRepeatPrevious = 16;
    constexpr Range kRuns[] = {{3, 2}, {3, 3}, {11, 7}};

    // These 14 bits come from the Refill in Run. The counts reach at most 288 and 32, exactly what
    // CodeLengths holds.
    const unsigned literal_count = reader_.Take(5) + 257;
    const unsigned total = literal_count + reader_.Take(5) + 1;
    std::array<std::uint8_t, std::size(kOrder)> length_lengths{};
    // Lengths are sent in the order of kOrder, and those left out stay 0.
    for (const int symbol : std::span(kOrder, reader_.Take(4) + 4)) {
      reader_.Refill();
      length_lengths[symbol] = static_cast<std::uint8_t>(reader_.Take(3));
    }
    HuffmanCode length_code;
    // A complete code is essential here: Decode then cannot return kNoSymbol, which would index
    // far beyond kRuns.
    if (!length_code.Build(length_lengths, HuffmanCode::kComplete)) return false;

    CodeLengths lengths{};
    for (unsigned count = 0; count < total;) {
      reader_.Refill();
      const int symbol = length_code.Decode(reader_);
      if (symbol < kRepeatPrevious) {
        lengths[count++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      const Range run = kRuns[symbol - kRepeatPrevious];
      const unsigned repeats = run.base + reader_.Take(run.extra_bits);
      if (count + repeats > total || (symbol == kRepeatPrevious && count == 0)) return false;
      // Symbols 17 and 18 stand for runs of zeros, which the array already holds, so it is enough
      // to move `count`. A run may cross from the literals into the distances.
      if (symbol == kRepeatPrevious) std::fill_n(&lengths[count], repeats, lengths[count - 1]);
      count += repeats;
    }
    return dynamic_codes_.Build(ByteSpan(lengths).first(total), literal_count);
  }

  bool Expand(const BlockCodes& codes) {
    // Local copies stay in registers: a store through `out` might otherwise change any member.
    BitReader reader = reader_;
    std::uint8_t* const out = output_.data();
    const std::size_t size = output_.size();
    std::size_t written = written_;
    while (written < size) {
      // One Refill serves a whole match: at most 15 + 5 bits for the length and 15 + 13 for the
      // distance, 48 in all.
      reader.Refill();
      const int symbol = codes.literals.Decode(reader);
      if (symbol < kEndOfBlock) {
        out[written++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      if (symbol == kEndOfBlock) break;
      if (symbol > kEndOfBlock + std::ssize(kLengths)) return false;
      const Range lengths = kLengths[symbol - kEndOfBlock - 1];
      // A match that would pass the end of the output is cut short, unlike a stored block, which
      // is refused.
      const std::size_t length =
          std::min<std::size_t>(lengths.base + reader.Take(lengths.extra_bits), size - written);
      const int distance_symbol = codes.distances.Decode(reader);
      if (distance_symbol >= kValidDistanceSymbols) return false;
      const Range distances = kDistances[distance_symbol];
      const std::size_t distance = distances.base + reader.Take(distances.extra_bits);
      // A match cannot start before the first byte of the output.
      if (distance > written) return false;
      CopyMatch(out + written, distance, length, size - written);
      written += length;
    }
    // Failures return without this step, which does no harm because Run gives up at once.
    reader_ = reader;
    written_ = written;
    return true;
  }

  BitReader reader_;
  std::span<std::uint8_t> output_;
  std::size_t written_ = 0;
  BlockCodes dynamic_codes_;
};

}  // namespace

bool Inflate(ByteSpan stream, std::span<std::uint8_t> output) {
  return stream.size() > kZlibHeaderSize && Inflater(stream.subspan(kZlibHeaderSize), output).Run();
}

}  // namespace imaging
