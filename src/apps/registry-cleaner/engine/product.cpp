#include "apps/registry-cleaner/engine/product.h"

#include "win/path.h"

namespace registry_cleaner {

std::wstring BackupFolder() { return win::InProgramFolder(L"RegBackups"); }

std::wstring IgnoreListFile() { return win::InProgramFolder(L"IgnoreList.txt"); }

std::wstring StartupSnapshotFile() { return win::InProgramFolder(L"SupOrgKeys.dat"); }

}  // namespace registry_cleaner
