// A buffer that the system fills with a record and its strings. Nothing reads or writes past it.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "win/bytes.h"

namespace privacy {

class MemoryBlock {
 public:
  // Null while no block is held.
  void* Handle() { return bytes_.empty() ? nullptr : bytes_.data(); }
  void Allocate(size_t size) { bytes_.assign(size, 0); }
  void ReleaseMemory() { bytes_ = win::Bytes(); }

  // Both copy nothing when the block is shorter than `length`.
  void ReadFrom(void* destination, size_t length) const {
    if (Holds(length)) std::memcpy(destination, bytes_.data(), length);
  }
  void WriteTo(const void* source, size_t length) {
    if (Holds(length)) std::memcpy(bytes_.data(), source, length);
  }

  // Empty for an address outside the block.
  std::wstring ExtractString(const wchar_t* address, size_t max_length) const {
    const size_t offset =
        reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(bytes_.data());
    if (offset >= bytes_.size()) return {};
    const size_t room = (bytes_.size() - offset) / sizeof(wchar_t);
    const std::wstring_view text(address, std::min(max_length, room));
    return std::wstring(text.substr(0, text.find(L'\0')));
  }

 private:
  bool Holds(size_t length) const { return length > 0 && length <= bytes_.size(); }

  win::Bytes bytes_;
};

}  // namespace privacy
