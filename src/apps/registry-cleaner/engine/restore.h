// Puts the items of a backup back into the registry, or takes them out again.
#pragma once

#include <string>

#include "apps/registry-cleaner/engine/backup_item.h"
#include "win/status.h"

namespace registry_cleaner {

// "HKEY_CURRENT_USER\Software\Example", or the root alone.
std::wstring KeyPathText(const BackupItem& item);

// Both fail with ERROR_BAD_PATHNAME for a key path that does not begin with "HKEY_" or ends in a
// backslash. Only a whole key is created; a value whose key is gone fails.
win::Status RestoreRegistryKey(const BackupItem& item);
// What is already gone counts as deleted. A key that has subkeys stays.
win::Status DeleteRegistryEntry(const BackupItem& item);

}  // namespace registry_cleaner
