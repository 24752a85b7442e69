// Uninstall entries as registry-editor files, and the folder in which those are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/uninstaller/entries.h"

namespace uninstaller {

// The text of a whole ".reg" file.
win::Result<std::wstring> ExportEntry(const EntryId& id);
win::Result<std::wstring> ExportAllEntries();

std::wstring BackupFolder();
// The file for a name that the user typed; ERROR_INVALID_NAME when no file can be called so.
win::Result<std::wstring> BackupPathFor(std::wstring_view name);
win::Status SaveBackup(std::wstring_view path, const std::wstring& text);
// Full paths, in alphabetical order.
std::vector<std::wstring> ListBackups();

}  // namespace uninstaller
