#include "win/sort_key.h"

#include <windows.h>

namespace win {

std::string DisplaySortKey(std::wstring_view text) {
  if (text.empty()) return {};
  const auto write = [&](char* key, size_t room) -> size_t {
    return LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, text.data(),
                        static_cast<int>(text.size()), reinterpret_cast<wchar_t*>(key),
                        static_cast<int>(room));
  };
  // Asking for the size costs as much as making the key, and nearly every key fits here.
  alignas(wchar_t) char usual[1024];
  if (const size_t size = write(usual, sizeof usual)) return {usual, size};
  std::string key(write(nullptr, 0), '\0');
  key.resize(write(key.data(), key.size()));
  return key;
}

}  // namespace win
