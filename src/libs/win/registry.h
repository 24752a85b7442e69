// Registry keys and values. Names and data have any length, and data comes back exactly.
//
//   auto key = win::Key::Open({HKEY_LOCAL_MACHINE, L"Software\\Example", win::View::k32});
//   if (key) for (const win::RegValue& value : key->Values()) ...
//   auto text = win::ReadRegString({HKEY_CURRENT_USER, L"Software\\Example"}, L"Name");
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/bytes.h"
#include "win/handle.h"
#include "win/status.h"

namespace win {

enum class View : REGSAM { kNative = 0, k64 = KEY_WOW64_64KEY, k32 = KEY_WOW64_32KEY };

// Where a key is.
struct KeyPath {
  HKEY root = nullptr;
  std::wstring subkey = {};
  View view = View::kNative;

  // From "HKEY_CURRENT_USER\Software" or "HKCU\Software", in any case.
  static std::optional<KeyPath> Parse(std::wstring_view full_path, View view = View::kNative);
  // "HKEY_CURRENT_USER\Software".
  std::wstring Text() const;
  // An empty `name` leaves a trailing "\", which the deleting functions refuse.
  KeyPath Child(std::wstring_view name) const;
};

// "HKEY_USERS" for HKEY_USERS, and back; null or empty for any other.
std::wstring RootKeyName(HKEY root);
HKEY RootKeyByName(std::wstring_view name);

// A value exactly as it is stored. The default value has an empty name.
struct RegValue {
  std::wstring name = {};
  DWORD type = REG_NONE;
  Bytes data = {};

  static RegValue String(std::wstring_view name, std::wstring_view text, DWORD type = REG_SZ);
  static RegValue MultiString(std::wstring_view name, const std::vector<std::wstring>& texts);
  static RegValue Dword(std::wstring_view name, uint32_t number);

  bool IsString() const { return type == REG_SZ || type == REG_EXPAND_SZ; }
  // The data as text up to its first terminator or its end, whatever the type. Not expanded.
  std::wstring Text() const;
  // The non-empty strings of a multi-string.
  std::vector<std::wstring> Texts() const;
  // For well-formed values of the DWORD and QWORD types.
  std::optional<uint64_t> Number() const;

  friend bool operator==(const RegValue&, const RegValue&) = default;
};

class Key {
 public:
  static Result<Key> Open(const KeyPath& path, REGSAM access = KEY_READ);
  // Opens the key, creating it and its parents where they are missing.
  static Result<Key> Create(const KeyPath& path, REGSAM access = KEY_READ | KEY_WRITE);
  // Subkeys are in this key's view.
  Result<Key> OpenChild(std::wstring_view subkey, REGSAM access = KEY_READ) const;
  Result<Key> CreateChild(std::wstring_view subkey, REGSAM access = KEY_READ | KEY_WRITE) const;

  HKEY get() const { return handle_.get(); }

  bool HasValue(std::wstring_view name) const;
  Result<RegValue> Read(std::wstring_view name) const;
  // A value of another type fails with ERROR_UNSUPPORTED_TYPE.
  Result<std::wstring> ReadString(std::wstring_view name) const;
  Result<uint32_t> ReadDword(std::wstring_view name) const;

  Status Write(const RegValue& value) const;
  Status WriteString(std::wstring_view name, std::wstring_view text, DWORD type = REG_SZ) const;
  Status DeleteValue(std::wstring_view name) const;

  struct Counts {
    uint32_t subkeys = 0;
    uint32_t values = 0;
    FILETIME modified = {};
  };
  Result<Counts> Count() const;
  // The registry's own name of the key, whatever link led to it. None where it cannot be asked.
  std::optional<std::wstring> RealName() const;

  // All that can be read. `outcome` says whether that was everything.
  std::vector<std::wstring> SubkeyNames(Status* outcome = nullptr) const;
  std::vector<RegValue> Values(Status* outcome = nullptr) const;
  // One at a time; ERROR_NO_MORE_ITEMS is the regular end.
  Result<std::wstring> SubkeyAt(uint32_t index) const;
  Result<RegValue> ValueAt(uint32_t index) const;

 private:
  Key(HKEY handle, View view) : handle_(handle), view_(view) {}

  Unique<HKEY, RegCloseKey> handle_;
  View view_;
};

// One call each: open, act, close. Writing creates a missing key.
bool KeyExists(const KeyPath& path);
Result<RegValue> ReadRegValue(const KeyPath& path, std::wstring_view name);
Result<std::wstring> ReadRegString(const KeyPath& path, std::wstring_view name);
Result<uint32_t> ReadRegDword(const KeyPath& path, std::wstring_view name);
Status WriteRegValue(const KeyPath& path, const RegValue& value);
Status WriteRegString(const KeyPath& path, std::wstring_view name, std::wstring_view text,
                      DWORD type = REG_SZ);
Status WriteRegDword(const KeyPath& path, std::wstring_view name, uint32_t number);
// What is already gone gives a `NotFound()` status.
Status DeleteRegValue(const KeyPath& path, std::wstring_view name);
// Both refuse a subkey that is empty or has an empty component, and remove a symbolic-link key
// without touching its target. The first fails on a key that has subkeys.
Status DeleteRegKey(const KeyPath& path);
Status DeleteRegTree(const KeyPath& path);

// The type to write text over `old` with. %variables% in a value work only while it stays
// expandable.
inline DWORD StringTypeToKeep(const Result<RegValue>& old) {
  return old && old->type == REG_EXPAND_SZ ? REG_EXPAND_SZ : REG_SZ;
}

}  // namespace win
