// Short ways to two lists that several programs show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/file.h"

namespace win {

// The files directly in `folder` whose names end in `extension` (".reg"), sorted by name, all with
// case ignored. None when the folder cannot be listed.
std::vector<FileInfo> FilesEndingIn(std::wstring_view folder, std::wstring_view extension);

// One path for each process that shows it.
std::vector<std::wstring> RunningPrograms();

}  // namespace win
