#include "common/trns.h"

namespace common {

AlphaStatus SetWindowAlpha(HWND window, int alpha) {
  if (alpha < 0 || alpha > 255) return AlphaStatus::kOutOfRange;
  SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
  return AlphaStatus::kApplied;
}

}  // namespace common
