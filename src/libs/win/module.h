// The program, or the control library, that this code is linked into.
#pragma once

#include <windows.h>

#include <string>

namespace win {

HMODULE ThisModule();
std::wstring ThisModulePath();

}  // namespace win
