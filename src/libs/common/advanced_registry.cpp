#include "common/advanced_registry.h"

#include "ui/dialogs.h"
#include "win/format.h"
#include "win/text.h"

namespace common {
namespace {

win::Result<win::Key> OpenKey(std::wstring_view key_path, REGSAM access) {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  return path ? win::Key::Open(*path, access) : win::Status(ERROR_BAD_PATHNAME);
}

}  // namespace

std::optional<win::KeyPath> SplitKeyPath(std::wstring_view key_path) {
  if (!key_path.starts_with(L"HKEY_") || key_path.ends_with(L'\\')) {
    ui::ShowMessage(nullptr, win::Format(L"Incorrect Format: \n\n{}", key_path));
    return std::nullopt;
  }
  // The root's name counts only in capitals.
  std::optional<win::KeyPath> path = win::KeyPath::Parse(key_path);
  return path && path->Text() == key_path ? path : std::nullopt;
}

bool AdvancedRegistryCM::SetStringValue(std::wstring_view key_path, std::wstring_view name,
                                        std::wstring_view text) const {
  const win::Result<win::Key> key = OpenKey(key_path, KEY_WRITE);
  return key && key->WriteString(name, text);
}

std::wstring AdvancedRegistryCM::GetStringValue(std::wstring_view key_path,
                                                std::wstring_view name) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  if (!path) return {};
  const win::Result<win::RegValue> value = win::ReadRegValue(*path, name);
  if (!value) return marks_errors_ ? kRegistryReadError : L"";
  return win::Trim(value->Text());
}

bool AdvancedRegistryCM::CreateKey(std::wstring_view key_path) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  return path && win::Key::Create(*path, KEY_READ);
}

bool AdvancedRegistryCM::DeleteKey(std::wstring_view key_path) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  return path && Deleted(win::DeleteRegKey(*path));
}

bool AdvancedRegistryCM::DeleteKeyValue(std::wstring_view key_path, std::wstring_view name) const {
  const win::Result<win::Key> key = OpenKey(key_path, KEY_WRITE);
  return key && Deleted(key->DeleteValue(name));
}

bool AdvancedRegistryCM::KeyExist(std::wstring_view key_path) const {
  return OpenKey(key_path, KEY_READ).ok();
}

bool AdvancedRegistryCM::KeyValueExist(std::wstring_view key_path, std::wstring_view name) const {
  const win::Result<win::Key> key = OpenKey(key_path, KEY_READ);
  return key && key->HasValue(name);
}

}  // namespace common
