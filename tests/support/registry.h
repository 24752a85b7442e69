// Fixtures for the registry and the settings store.
#pragma once

#include <string>
#include <string_view>

#include "win/registry.h"

namespace support {

// A key that is deleted, with all below it, at the end of the scope.
class ScratchKey {
 public:
  // A new key below HKEY_CURRENT_USER\Software.
  ScratchKey();
  explicit ScratchKey(win::KeyPath path);
  ScratchKey(const ScratchKey&) = delete;
  ScratchKey& operator=(const ScratchKey&) = delete;
  ~ScratchKey();

  const win::KeyPath& path() const { return path_; }
  // An empty `subkey` is the key itself.
  win::KeyPath operator/(std::wstring_view subkey) const;

  // Both create a missing subkey.
  void Write(std::wstring_view subkey, const win::RegValue& value) const;
  void Write(std::wstring_view subkey, std::wstring_view name, std::wstring_view text) const;
  bool Has(std::wstring_view subkey, std::wstring_view name) const;
  // Every name, type and byte below the key, for comparing before and after.
  std::wstring Dump() const;

 private:
  win::KeyPath path_;
};

// Refuses `rights` on an existing key to everyone until the end of the scope.
class DeniedKey {
 public:
  explicit DeniedKey(const win::KeyPath& path,
                     REGSAM rights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | DELETE);
  ~DeniedKey();

 private:
  win::Result<win::Key> key_;
  win::Bytes previous_;
};

// Empties the suite's settings store.
void ClearSettings();

// Merges a ".reg" file with the real registry editor.
void MergeRegFile(std::wstring_view path);

}  // namespace support
