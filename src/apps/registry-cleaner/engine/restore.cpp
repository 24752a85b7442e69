#include "apps/registry-cleaner/engine/restore.h"

namespace registry_cleaner {
namespace {

win::Result<win::KeyPath> Locate(const BackupItem& item, const Entry& entry) {
  if (!item.root.starts_with(L"HKEY_") || entry.sub_key.ends_with(L'\\')) {
    return win::Status(ERROR_BAD_PATHNAME);
  }
  const HKEY root = win::RootKeyByName(item.root);
  if (!root || item.damaged) return win::Status(ERROR_INVALID_DATA);
  return win::KeyPath{root, entry.sub_key};
}

}  // namespace

std::wstring KeyPathText(const BackupItem& item) {
  const std::wstring& sub_key = item.exact ? item.exact->sub_key : item.sub_key;
  return sub_key.empty() ? item.root : item.root + L"\\" + sub_key;
}

win::Status RestoreRegistryKey(const BackupItem& item) {
  const Entry entry = item.ToEntry();
  const auto path = Locate(item, entry);
  if (!path) return path.status();
  const auto key = item.IsWholeKey() || !entry.value ? win::Key::Create(*path, KEY_SET_VALUE)
                                                     : win::Key::Open(*path, KEY_SET_VALUE);
  return key && entry.value ? key->Write(*entry.value) : key.status();
}

win::Status DeleteRegistryEntry(const BackupItem& item) {
  const Entry entry = item.ToEntry();
  const auto path = Locate(item, entry);
  if (!path) return path.status();
  const auto gone_is_fine = [](win::Status status) {
    return status.NotFound() ? win::Status() : status;
  };
  if (item.IsWholeKey()) return gone_is_fine(win::DeleteRegKey(*path));
  const auto key = win::Key::Open(*path, KEY_SET_VALUE);
  if (!key) return key.status();
  return gone_is_fine(key->DeleteValue(entry.value ? entry.value->name : item.value_name));
}

}  // namespace registry_cleaner
