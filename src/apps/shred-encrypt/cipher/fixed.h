// Reals with 32 binary places, computed with whole numbers only. The cipher's key stream is a file
// format, so it must not depend on a maths library or on how a compiler treats floating point.
#pragma once

#include <cstdint>

namespace shred::fixed {

using Real = std::int64_t;
using Wide = __int128;

inline constexpr int kPlaces = 32;
inline constexpr Real kOne = Real{1} << kPlaces;

constexpr Real From(std::int64_t whole) { return whole * kOne; }
constexpr Real Multiply(Real a, Real b) { return static_cast<Real>(Wide{a} * b >> kPlaces); }
// NOLINTNEXTLINE(clang-analyzer-core.DivideZero): the cipher's divisors are all above one half.
constexpr Real Divide(Real a, Real b) { return static_cast<Real>(Wide{a} * kOne / b); }

// To a whole number, halves to the even one.
constexpr std::int64_t Round(Wide value) {
  const auto whole = static_cast<std::int64_t>(value >> kPlaces);
  const auto fraction = static_cast<Real>(value & (kOne - 1));
  return whole + (fraction > kOne / 2 || (fraction == kOne / 2 && whole % 2 != 0));
}

Real Sin(Real x);
Real Cos(Real x);
Real Tan(Real x);
Real Exp(Real x);  // For small arguments, up to about 2.
Real Log(Real x);  // For 1 and above.

}  // namespace shred::fixed
