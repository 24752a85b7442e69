// What the tools do to the files that they have found.
#pragma once

#include <windows.h>

#include <string>

#include "win/remove.h"

namespace file_tools {

// There, and neither a folder nor a hidden or system file.
bool IsOrdinaryFile(const std::wstring& path);

// Whether `target` is free, or is certainly not `source` under another path.
bool IsAnotherFile(const std::wstring& source, const std::wstring& target);

// Declines shortcuts, refuses links, and asks before destroying what the recycle bin cannot take.
win::Removal RecycleFile(const std::wstring& path, HWND owner);

}  // namespace file_tools
