// The texts that describe this computer and its user.
#pragma once

#include <string>

namespace launcher {

// In the program folder. Its sixth and seventh lines describe the display.
inline constexpr wchar_t kDisplayReport[] = L"dis.tmv";

// The five lines of the dashboard. What cannot be read stays empty.
std::wstring QuickInformation();

// Name and version of Windows, with `separator` between them.
std::wstring WindowsText(const wchar_t* separator);
std::wstring Greeting();

}  // namespace launcher
