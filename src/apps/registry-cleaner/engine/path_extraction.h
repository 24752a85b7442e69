// Reduces value data (command lines, icon references, resource paths) to the one path it names.
#pragma once

#include <string>
#include <string_view>

#include "apps/registry-cleaner/engine/path_tests.h"

namespace registry_cleaner {

// The text from the drive letter of its last plausible drive path; all of it when there is none.
std::wstring_view ExtractDrivePath(std::wstring_view text);

// The candidate path of a missing file in `text`, whose variables are already expanded. Empty when
// the text names something that exists, holds no drive path, or holds more than one.
std::wstring ExtractFilePath(std::wstring_view text, PathTester& paths);

}  // namespace registry_cleaner
