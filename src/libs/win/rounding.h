// Rounding for the figures that the programs show. Unlike in regional.h, a half goes to its even
// neighbour.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "win/regional.h"

namespace win {

inline double EvenRounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// At most `decimals` places, in the user's notation.
inline std::wstring EvenRoundedText(double value, int decimals) {
  return RoundedText(EvenRounded(value, decimals), decimals);
}

// 0 when there is no whole.
inline int Percent(uint64_t part, uint64_t whole) {
  return whole == 0 ? 0 : static_cast<int>(std::lrint(100.0 * part / whole));
}

}  // namespace win
