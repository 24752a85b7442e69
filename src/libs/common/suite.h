// What a program knows of the suite around it: its name, its other programs and its help.
#pragma once

#include <string_view>

namespace common {

inline constexpr wchar_t kSuiteName[] = L"PC Vorlen 2014";  // As windows show it.

// Both do nothing when the file is not in the program folder. `switches` is passed on unquoted, so
// it must never hold outside text.
void StartTool(std::wstring_view file_name, std::wstring_view switches = {});
void OpenHelp(std::wstring_view switches = {});

}  // namespace common
