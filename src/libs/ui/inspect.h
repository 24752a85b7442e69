// How another process, such as a test, finds windowless items.
//
// It sends InspectMessage() to a container, with a window of its own as wParam. The container
// answers with WM_COPYDATA holding one UTF-16 line for each of its items, topmost first:
//   left TAB top TAB right TAB bottom TAB visible TAB enabled TAB name TAB text LF
// The place is in client pixels, the flags are 0 or 1, and the texts escape \\ \t \r and \n.
#pragma once

#include <windows.h>

namespace ui {

inline UINT InspectMessage() {
  static const UINT message = RegisterWindowMessageW(L"Vorlen.Inspect");
  return message;
}

}  // namespace ui
