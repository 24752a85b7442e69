#include "apps/shred-encrypt/cipher/fixed.h"

namespace shred::fixed {
namespace {

constexpr Real kHalfPi = 6'746'518'852;
constexpr Real kLogOfTwo = 2'977'044'472;

}  // namespace

Real Sin(Real x) {
  x %= 4 * kHalfPi;
  const Real square = Multiply(x, x);
  Real sum = 0;
  for (Real term = x, n = 1; term != 0; n += 2) {
    sum += term;
    term = -Multiply(term, square) / ((n + 1) * (n + 2));
  }
  return sum;
}

Real Cos(Real x) { return Sin(x + kHalfPi); }

Real Tan(Real x) { return Divide(Sin(x), Cos(x)); }

Real Exp(Real x) {
  Real sum = 0;
  for (Real term = kOne, n = 1; term != 0; ++n) {
    sum += term;
    term = Multiply(term, x) / n;
  }
  return sum;
}

Real Log(Real x) {
  Real sum = 0;
  for (; x >= 2 * kOne; x /= 2) sum += kLogOfTwo;
  const Real ratio = Divide(x - kOne, x + kOne);
  const Real square = Multiply(ratio, ratio);
  for (Real power = ratio, n = 1; power != 0; n += 2) {
    sum += 2 * power / n;
    power = Multiply(power, square);
  }
  return sum;
}

}  // namespace shred::fixed
