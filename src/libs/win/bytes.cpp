#include "win/bytes.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <cstdlib>

namespace win {

Status FillRandom(std::span<uint8_t> buffer) {
  while (!buffer.empty()) {
    const auto count = static_cast<ULONG>(std::min<size_t>(buffer.size(), 1 << 30));
    if (BCryptGenRandom(nullptr, buffer.data(), count, BCRYPT_USE_SYSTEM_PREFERRED_RNG) < 0) {
      return Status(ERROR_GEN_FAILURE);
    }
    buffer = buffer.subspan(count);
  }
  return {};
}

uint32_t RandomBelow(uint32_t bound) {
  if (bound == 0) return 0;
  uint64_t value = 0;
  // Passwords are made of these, so there is no weaker generator to fall back on.
  if (!FillRandom({reinterpret_cast<uint8_t*>(&value), sizeof value})) std::abort();
  return static_cast<uint32_t>(value % bound);
}

}  // namespace win
