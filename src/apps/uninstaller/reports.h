// The list of programs as text: the three reports, and the file that the system report reads.
#pragma once

#include <string>
#include <vector>

#include "apps/uninstaller/entries.h"

namespace uninstaller {

inline constexpr wchar_t kProductTitle[] = L"PC Vorlen 2014 - Uninstaller";

enum class ReportKind { kNames, kUninstall, kDetails };

// "57 Installed Programs".
std::wstring CountText(size_t programs);
// Every line ends with CR LF.
std::wstring ReportText(ReportKind kind, const std::vector<Entry>& entries);
// Replaces "ins.tmp" in the program folder.
win::Status Write_InstalledList(const std::vector<Entry>& entries);

}  // namespace uninstaller
