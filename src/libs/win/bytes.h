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

// Both draw from the system's cryptographic generator.
Status FillRandom(std::span<uint8_t> buffer);
// Evenly spread over 0 to `bound` - 1.
uint32_t RandomBelow(uint32_t bound);

}  // namespace win
