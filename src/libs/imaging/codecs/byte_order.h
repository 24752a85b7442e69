// Numbers and signatures in file bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "imaging/pixels.h"

namespace imaging {

// The `size` bytes at `offset`, if all of them are there. Takes any values that a file may hold.
inline std::optional<ByteSpan> Slice(ByteSpan bytes, std::int64_t offset, std::int64_t size) {
  const auto available = std::ssize(bytes);
  if (offset < 0 || size < 0 || offset > available || size > available - offset) return {};
  return bytes.subspan(offset, size);
}

inline bool HasText(ByteSpan bytes, std::int64_t offset, std::string_view text) {
  const auto found = Slice(bytes, offset, std::ssize(text));
  return found && std::ranges::equal(*found, text, [](std::uint8_t byte, char letter) {
           return byte == static_cast<std::uint8_t>(letter);
         });
}

// The callers of these have checked that the bytes are there.
inline std::uint16_t Little16(ByteSpan bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
inline std::uint32_t Little32(ByteSpan bytes, std::size_t at) {
  return Little16(bytes, at) | std::uint32_t{Little16(bytes, at + 2)} << 16;
}
inline std::uint16_t Big16(ByteSpan bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}
inline std::uint32_t Big32(ByteSpan bytes, std::size_t at) {
  return std::uint32_t{Big16(bytes, at)} << 16 | Big16(bytes, at + 2);
}

// Sample `index` of a row of 1, 2, 4 or 8-bit samples; the first sits in a byte's top bits.
inline unsigned PackedSample(const std::uint8_t* row, int index, int bits) {
  const std::size_t position = static_cast<std::size_t>(index) * bits;
  return (row[position / 8] >> (8 - bits - position % 8)) & ((1u << bits) - 1);
}

}  // namespace imaging
