// The format for a DatePicker that shows hours and minutes.
#pragma once

#include <windows.h>

#include <string>

#include "win/regional.h"

namespace ui {

// Twelve hours only where the user's region can tell morning from afternoon.
inline std::wstring TimePickerFormat() {
  constexpr SYSTEMTIME kAfternoon{.wYear = 2008, .wMonth = 10, .wDay = 2, .wHour = 17};
  return win::TimeText(kAfternoon, L"tt").empty() ? L"HH:mm" : L"hh:mm tt";
}

}  // namespace ui
