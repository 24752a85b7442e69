#include "common/size_text.h"

#include <utility>

#include "win/rounding.h"

namespace common {

std::wstring FormatSizeText(uint64_t bytes, const wchar_t* gap) {
  constexpr std::pair<double, const wchar_t*> kUnits[] = {
      {1 << 30, L"GB"}, {1 << 20, L"MB"}, {1 << 10, L"KB"}};
  for (const auto& [factor, unit] : kUnits) {
    if (bytes > factor) return win::EvenRoundedText(bytes / factor, 2) + gap + unit;
  }
  return std::to_wstring(bytes) + L" byte";
}

}  // namespace common
