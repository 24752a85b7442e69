// "Call twice to size the buffer", written once.
#pragma once

#include <windows.h>

#include <string>

namespace win {

// `fill(buffer, size)` gives the length written, 0 on failure, or at least `size` when the buffer
// was too small.
template <class Fill>
std::wstring SizedText(Fill fill) {
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    const size_t length = fill(text.data(), static_cast<DWORD>(text.size()));
    const bool fitted = length < text.size();
    text.resize(fitted ? length : length * 2);
    if (fitted) return text;
  }
}

}  // namespace win
