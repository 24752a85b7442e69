// What the tools do to the files that they have found.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/file-tools/engine/result_table.h"
#include "win/remove.h"

namespace file_tools {

// There, and neither a folder nor a hidden or system file.
bool IsOrdinaryFile(const std::wstring& path);

// Declines shortcuts, and asks before destroying what the recycle bin cannot take.
win::Removal RecycleFile(const std::wstring& path, HWND owner);

struct TickedFile {
  size_t position;  // In the list, counted from 1.
  std::wstring path;
};

std::vector<TickedFile> TickedFiles(const ResultTable& table);

// Gives true when the file is no longer at its path.
using Disposal = std::function<bool(const TickedFile&)>;

// A file that has the name of the one before it gets its position in front: "5-a.jpg". The source
// goes only after the shell has copied it.
Disposal MoveToFolder(std::wstring folder, HWND owner);
Disposal MoveToRecycleBin(HWND owner);
Disposal DeleteForGood();

}  // namespace file_tools
