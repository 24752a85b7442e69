// Window opacity.
#pragma once

#include <windows.h>

namespace common {

enum class AlphaStatus { kApplied = 0, kOutOfRange = 1 };

// 0 is invisible and 255 opaque; any other alpha changes nothing.
AlphaStatus SetWindowAlpha(HWND window, int alpha);

// A window at opacity 0 alone would still take the focus and keep its taskbar button, so this
// also hides it.
void ConcealWindow(HWND window);
// Shows a concealed window at `alpha` and gives it the focus.
void RevealWindow(HWND window, int alpha);

}  // namespace common
