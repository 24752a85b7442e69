// The rounding that every drawn control uses for fractional pixels and colour channels.
#pragma once

#include <cmath>

namespace controls::draw {

// The nearest whole number; a half goes to the even neighbour (12.5 gives 12, 13.5 gives 14).
inline int Nearest(double value) { return static_cast<int>(std::llrint(value)); }

}  // namespace controls::draw
