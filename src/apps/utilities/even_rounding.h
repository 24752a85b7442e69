// Numbers as the update wizard and the drive report write them.
#pragma once

#include <cmath>
#include <string>

#include "win/regional.h"

namespace utilities {

// At most `decimals` places in the user's notation; a half goes to the even digit.
inline std::wstring EvenRoundedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return win::RoundedText(std::nearbyint(value * scale) / scale, decimals);
}

}  // namespace utilities
