/*
 * Splits a full registry path into root and subkey, hands each read, write, creation or deletion
 * to the `win` registry layer, and passes its status back unchanged. Both setters go through one
 * helper that opens the key and does not create it. No handle outlives its call.
 */
#include "apps/net-tuner/keys.h"

#include "common/advanced_registry.h"
#include "win/registry.h"

namespace netlift::NetliftKeysM {
namespace {

// A malformed path gives one without a root, which no call accepts.
win::KeyPath SplitRegPath(std::wstring_view key_path) {
  return common::SplitKeyPath(key_path).value_or(win::KeyPath{});
}

// Asks for the right to set values only. A key that cannot be opened gives the status of the
// opening, and nothing is written.
win::Status WriteIntoExistingKey(std::wstring_view key_path, const win::RegValue& value) {
  const win::Result<win::Key> key = win::Key::Open(SplitRegPath(key_path), KEY_SET_VALUE);
  return key ? key->Write(value) : key.status();
}

}  // namespace

win::Result<uint32_t> GetRegDWord(std::wstring_view key_path, std::wstring_view name) {
  return win::ReadRegDword(SplitRegPath(key_path), name);
}

win::Status SetRegDWord(std::wstring_view key_path, std::wstring_view name, uint32_t number) {
  return WriteIntoExistingKey(key_path, win::RegValue::Dword(name, number));
}

win::Status SetRegString(std::wstring_view key_path, std::wstring_view name,
                         std::wstring_view text) {
  return WriteIntoExistingKey(key_path, win::RegValue::String(name, text));
}

win::Status DeleteValue(std::wstring_view key_path, std::wstring_view name) {
  return win::DeleteRegValue(SplitRegPath(key_path), name);
}

win::Status CreateKey(std::wstring_view key_path) {
  return win::Key::Create(SplitRegPath(key_path), KEY_READ).status();
}

win::Status DeleteKey(std::wstring_view key_path) {
  return win::DeleteRegKey(SplitRegPath(key_path));
}

}  // namespace netlift::NetliftKeysM
