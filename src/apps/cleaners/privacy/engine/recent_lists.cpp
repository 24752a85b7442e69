#include "apps/cleaners/privacy/engine/recent_lists.h"

#include "win/registry.h"

namespace privacy {
namespace {

constexpr std::wstring_view kListKeys[] = {L"Explorer\\ComDlg32\\LastVisitedMRU",
                                           L"Explorer\\ComDlg32\\LastVisitedPidlMRU",
                                           L"Explorer\\ComDlg32\\CIDSizeMRU",
                                           L"Explorer\\ComDlg32\\FirstFolder",
                                           L"Applets\\Wordpad\\Recent File List",
                                           L"Explorer\\RunMRU",
                                           L"Explorer\\TypedPaths"};

constexpr std::wstring_view kFileTypes[] = {
    L"*",   L"bmp", L"jpg",  L"png", L"gif", L"avi", L"wmv",  L"mp4",  L"mp3", L"txt", L"pdf",
    L"doc", L"ico", L"jpeg", L"jpe", L"dib", L"rtf", L"docx", L"jfif", L"tif", L"tiff"};

win::KeyPath WindowsKey(std::wstring_view subkey) {
  return win::KeyPath{HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion"}.Child(
      subkey);
}

// Its subkey "Favorites" holds what the user saved on purpose, and then keeps the key alive.
void ForgetLastRegistryKey() {
  const win::KeyPath path = WindowsKey(L"Applets\\Regedit");
  if (const auto key = win::Key::Open(path, KEY_QUERY_VALUE | KEY_SET_VALUE)) {
    for (const win::RegValue& value : key->Values()) key->DeleteValue(value.name).Ignore();
  }
  win::DeleteRegKey(path).Ignore();
}

}  // namespace

void DeleteDialogMRU(const Options& options) {
  for (const std::wstring_view key : kListKeys) win::DeleteRegKey(WindowsKey(key)).Ignore();
  const win::KeyPath by_type = WindowsKey(L"Explorer\\ComDlg32\\OpenSavePidlMRU");
  for (const std::wstring_view type : kFileTypes) win::DeleteRegKey(by_type.Child(type)).Ignore();
  if (options[Option::kRegistryEditor]) ForgetLastRegistryKey();
}

void DeletePaintMRU() {
  win::DeleteRegKey(WindowsKey(L"Applets\\Paint\\Recent File List")).Ignore();
}

}  // namespace privacy
