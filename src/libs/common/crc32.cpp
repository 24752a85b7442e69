#include "common/crc32.h"

#include <array>

#include "win/file.h"
#include "win/format.h"
#include "win/text.h"

namespace common {
namespace {

constexpr std::array<uint32_t, 256> kTable = [] {
  constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t rest = byte;
    for (int bit = 0; bit < 8; ++bit) rest = rest >> 1 ^ (rest & 1 ? kReflectedPolynomial : 0);
    table[byte] = rest;
  }
  return table;
}();

uint32_t CRC32Buffer(win::ByteSpan bytes) {
  uint32_t crc = ~0u;
  for (const uint8_t byte : bytes) crc = crc >> 8 ^ kTable[(crc ^ byte) & 0xFF];
  return ~crc;
}

std::wstring ChecksumText(win::ByteSpan bytes) {
  return bytes.empty() ? L"" : win::Format(L"{:X}", CRC32Buffer(bytes));
}

}  // namespace

std::wstring cCRC32::FileChecksum(std::wstring_view path) {
  return ChecksumText(win::ReadFileBytes(path).value_or({}));
}

std::wstring cCRC32::StringChecksum(std::wstring_view value) {
  return ChecksumText(win::AsBytes(win::ToAnsi(value)));
}

}  // namespace common
