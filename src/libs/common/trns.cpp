#include "common/trns.h"

namespace common {

AlphaStatus SetWindowAlpha(HWND window, int alpha) {
  if (alpha < 0 || alpha > 255) return AlphaStatus::kOutOfRange;
  SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
  return AlphaStatus::kApplied;
}

void ConcealWindow(HWND window) {
  SetWindowAlpha(window, 0);
  ShowWindow(window, SW_HIDE);
}

void RevealWindow(HWND window, int alpha) {
  SetWindowAlpha(window, alpha);
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(window);
}

}  // namespace common
