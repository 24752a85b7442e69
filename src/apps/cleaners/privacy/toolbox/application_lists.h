// Clears the recent-use lists of single applications, all in the user's registry. What fails is
// passed over, and a key with subkeys stays.
#pragma once

#include <windows.h>

#include <string>

namespace privacy {

void CleanWinZipFileMenu();
void CleanWinZipExtract();
void CleanBasicRecent();
void CleanWordPadRecent();
void CleanPaintRecent();
void CleanMediaPlayerRecent();
void CleanStreamMRU();
void CleanFlashRecent();
void CleanDreamweaverRecent();
void CleanFireworksRecent();
void CleanExcelRecent();
void CleanTypedURLs();
void CleanRunMRU();
// Also the shell's recent documents.
void CleanComDlgMRU();
void CleanIEFilesNamedMRU();
// These two wipe files.
void CleanNetscapeHistory();
void CleanNetscapeCache();

// Empty unless the value is a plain string.
std::wstring GetRegString(HKEY root, const std::wstring& key, const std::wstring& name);
void DelRegValue(HKEY root, const std::wstring& key, const std::wstring& name);
// "1" and "0" are written as numbers.
void SetRegValue(HKEY root, const std::wstring& key, const std::wstring& name,
                 const std::wstring& data);
std::wstring AddBackslash(const std::wstring& path);

}  // namespace privacy
