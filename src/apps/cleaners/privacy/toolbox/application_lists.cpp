#include "apps/cleaners/privacy/toolbox/application_lists.h"

#include <shlobj.h>

#include "apps/cleaners/privacy/toolbox/wipe.h"
#include "win/path.h"
#include "win/registry.h"

namespace privacy {
namespace {

constexpr int kLongestList = 100;
constexpr wchar_t kNetscapeUser[] = L"C:\\Program Files\\Netscape\\Users\\default";

std::wstring Software(const std::wstring& key) { return L"Software\\" + key; }

std::wstring Windows(const std::wstring& key) {
  return Software(L"Microsoft\\Windows\\CurrentVersion\\" + key);
}

void DeleteKey(const std::wstring& key) { win::DeleteRegKey({HKEY_CURRENT_USER, key}).Ignore(); }

void DeleteNumbered(const std::wstring& key, const std::wstring& prefix, int last) {
  for (int n = 1; n <= last; ++n) DelRegValue(HKEY_CURRENT_USER, key, prefix + std::to_wstring(n));
}

// Up to and including the first entry without text.
void DeleteUntilGap(const std::wstring& key, const std::wstring& prefix) {
  int last = 1;
  while (last < kLongestList &&
         !GetRegString(HKEY_CURRENT_USER, key, prefix + std::to_wstring(last)).empty()) {
    ++last;
  }
  DeleteNumbered(key, prefix, last);
}

// The whole list, provided that its first entry holds text.
void DeleteFileEntries(const std::wstring& key) {
  const bool in_use = !GetRegString(HKEY_CURRENT_USER, key, L"File1").empty();
  DeleteNumbered(key, L"File", in_use ? kLongestList : 1);
}

}  // namespace

void CleanWinZipFileMenu() {
  DeleteUntilGap(Software(L"Nico Mak Computing\\WinZip\\filemenu"), L"filemenu");
}

void CleanWinZipExtract() {
  DeleteUntilGap(Software(L"Nico Mak Computing\\WinZip\\extract"), L"extract");
}

void CleanBasicRecent() {
  DeleteNumbered(Software(L"Microsoft\\Visual Basic\\6.0\\RecentFiles"), L"", kLongestList);
}

void CleanWordPadRecent() { DeleteKey(Windows(L"Applets\\Wordpad\\Recent File List")); }

void CleanPaintRecent() { DeleteFileEntries(Windows(L"Applets\\Paint\\Recent File List")); }

void CleanMediaPlayerRecent() {
  DeleteKey(Software(L"Microsoft\\MediaPlayer\\Player\\RecentFileList"));
}

void CleanStreamMRU() { DeleteKey(Windows(L"Explorer\\StreamMRU")); }

void CleanFlashRecent() { DeleteFileEntries(Software(L"Macromedia\\Flash 7\\Recent File List")); }

void CleanDreamweaverRecent() {
  DeleteFileEntries(Software(L"Macromedia\\Dreamweaver MX 2004\\Recent File List"));
}

void CleanFireworksRecent() {
  DeleteFileEntries(Software(L"Macromedia\\Fireworks\\7\\ini\\Recent File List"));
}

void CleanExcelRecent() {
  DeleteFileEntries(Software(L"Microsoft\\Office\\11.0\\Excel\\Recent Files"));
}

void CleanTypedURLs() { DeleteKey(Software(L"Microsoft\\Internet Explorer\\TypedURLs")); }

void CleanRunMRU() { DeleteKey(Windows(L"Explorer\\RunMRU")); }

void CleanComDlgMRU() {
  SHAddToRecentDocs(SHARD_PATHW, nullptr);
  DeleteKey(Windows(L"Explorer\\ComDlg32\\LastVisitedMRU"));
  DeleteKey(Windows(L"Explorer\\ComDlg32\\OpenSaveMRU"));
}

void CleanIEFilesNamedMRU() {
  DeleteKey(
      Software(L"Microsoft\\Internet Explorer\\Explorer Bars\\"
               L"{C4EE31F3-4768-11D2-BE5C-00A0C9A83DA1}\\FilesNamedMRU"));
}

void CleanNetscapeHistory() {
  WipeFile(win::JoinPath(kNetscapeUser, L"prefs.js"));
  WipeFile(win::JoinPath(kNetscapeUser, L"netscape.hst"));
}

void CleanNetscapeCache() { WipeFolderFiles(win::JoinPath(kNetscapeUser, L"cache")); }

std::wstring GetRegString(HKEY root, const std::wstring& key, const std::wstring& name) {
  const auto value = win::ReadRegValue({root, key}, name);
  return value && value->type == REG_SZ ? value->Text() : L"";
}

void DelRegValue(HKEY root, const std::wstring& key, const std::wstring& name) {
  win::DeleteRegValue({root, key}, name).Ignore();
}

void SetRegValue(HKEY root, const std::wstring& key, const std::wstring& name,
                 const std::wstring& data) {
  const bool is_flag = data == L"1" || data == L"0";
  win::WriteRegValue({root, key}, is_flag ? win::RegValue::Dword(name, data == L"1")
                                          : win::RegValue::String(name, data))
      .Ignore();
}

std::wstring AddBackslash(const std::wstring& path) {
  return path.ends_with(L'\\') ? path : path + L'\\';
}

}  // namespace privacy
