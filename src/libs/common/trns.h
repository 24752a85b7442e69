// Window opacity.
#pragma once

#include <windows.h>

namespace common {

enum class AlphaStatus { kApplied = 0, kOutOfRange = 1 };

// 0 is invisible and 255 opaque; any other alpha changes nothing.
AlphaStatus SetWindowAlpha(HWND window, int alpha);

}  // namespace common
