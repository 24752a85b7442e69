// Small facts about the system, and their texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// A file or a folder. To decide what is dead, use `win::TestPresence` instead.
bool PathExists(std::wstring_view path);

// Reads "HKEY_...\Key\Value" as the scripting shell does: a string as stored, a number as its
// digits, and anything else as empty. A trailing "\" means the default value.
std::wstring ShellRegRead(std::wstring_view value_path);

// One of Windows' facts about itself, such as "ProductName" or "RegisteredOwner".
std::wstring WindowsValue(const std::wstring& name);

// "1023 KB", "1.5 MB", "8 GB"; the bare number from a terabyte on.
std::wstring KBToSizeText(int64_t kilobytes);
// The administrator password's and the front panel reset's status.
std::wstring StatusText(int32_t status);
std::wstring DomainRoleText(int32_t role);

}  // namespace common
