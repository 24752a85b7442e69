// The drive report. Another program reads it line by line, so every character of it is fixed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/utilities/volsheet/drive_analyzer.h"

namespace utilities {

// The file's bytes, in the system's code page.
std::string DriveReport(const std::vector<DriveFacts>& drives);

win::Status WriteDriveReport(std::wstring_view path);

}  // namespace utilities
