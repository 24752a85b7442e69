// Listing, deleting and overwriting the files of one folder. What fails is passed over.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace privacy {

// The full paths of what lies directly in a folder. Neither lists a link.
std::vector<std::wstring> ListFiles(const std::wstring& folder, DWORD unwanted_attributes = 0);
std::vector<std::wstring> ListSubFolders(const std::wstring& folder);

// Random characters, once; then deletes the file.
void WipeFile(const std::wstring& path);
// Leaves system files.
void WipeFolderFiles(const std::wstring& folder);
// "#", eleven times; then deletes the file.
void OverwriteAndDeleteFile(const std::wstring& path);

}  // namespace privacy
