// Raw data, and random bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace win {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline ByteSpan AsBytes(std::wstring_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(wchar_t)};
}
inline std::string_view AsChars(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A running digest of bytes (64-bit FNV-1a), the same however they are cut into pieces. It tells
// whether two reads saw the same content; it is no proof against one who forges it.
class ContentDigest {
 public:
  void Add(ByteSpan bytes) {
    for (const uint8_t byte : bytes) value_ = (value_ ^ byte) * 0x100'0000'01b3;
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf2'9ce4'8422'2325;
};

// Both draw from the system's cryptographic generator.
Status FillRandom(std::span<uint8_t> buffer);
// Evenly spread over 0 to `bound` - 1.
uint32_t RandomBelow(uint32_t bound);

}  // namespace win
