// A count of bytes as the programs show it.
#pragma once

#include <cstdint>
#include <string>

namespace common {

// "1024 byte", "1.12 KB", "1024 MB", "5 GB": a unit is used only above one of it. `gap` stands
// before any unit but "byte".
std::wstring FormatSizeText(uint64_t bytes, const wchar_t* gap = L" ");

}  // namespace common
