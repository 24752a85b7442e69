#include "common/registry_functions.h"

#include "ui/dialogs.h"
#include "win/format.h"
#include "win/text.h"

namespace common {

std::wstring RegistryErrorText(int32_t status) {
  constexpr struct {
    int32_t status;
    const wchar_t* text;
  } kTexts[] = {
      {ERROR_FILE_NOT_FOUND, L"Bad Key Name"},
      {ERROR_BADKEY, L"Bad Key Name"},
      {ERROR_TOO_MANY_OPEN_FILES, L"Can't Read Key"},
      {ERROR_CANTREAD, L"Can't Read Key"},
      {ERROR_ACCESS_DENIED, L"Access To this key Is Denied"},
      {ERROR_NOT_ENOUGH_MEMORY, L"Out Of memory"},
      {ERROR_OUTOFMEMORY, L"Out Of memory"},
      {ERROR_INVALID_PARAMETER, L"Invalid Parameter"},
      {ERROR_MORE_DATA, L"There Is More Data Than The Buffer Has Been Allocated To Hold"},
      {ERROR_BADDB, L"The Registry Database Is Corrupt!"},
      {ERROR_REGISTRY_CORRUPT, L"The Registry Database Is Corrupt!"},
      {ERROR_CANTOPEN, L"Can't Open Key"},
      {ERROR_CANTWRITE, L"Can't Write Key"},
  };
  for (const auto& row : kTexts) {
    if (row.status == status) return row.text;
  }
  return win::Format(L"Undefined Error Code : {: d}", status);
}

bool RegistryFunctions::SetDWordValue(std::wstring_view key_path, std::wstring_view name,
                                      int32_t number) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  return path && Reported(win::WriteRegDword(*path, name, static_cast<uint32_t>(number)));
}

RegistryFunctions::DWordReading RegistryFunctions::GetDWordValue(std::wstring_view key_path,
                                                                 std::wstring_view name) {
  const auto value = Fetch(key_path, name, sizeof(int32_t));
  if (!value) return {};
  if (!value->ok()) return kRegistryReadError;
  const win::Bytes& bytes = (*value)->data;
  uint32_t number = 0;
  for (size_t i = 0; i < bytes.size(); ++i) number |= uint32_t{bytes[i]} << 8 * i;
  return static_cast<int32_t>(number);
}

bool RegistryFunctions::SetBinaryValue(std::wstring_view key_path, std::wstring_view name,
                                       std::wstring_view data) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  if (!path) return false;
  win::RegValue value = {std::wstring(name), REG_BINARY};
  for (const wchar_t& c : data) value.data.push_back(win::ToAnsi({&c, 1})[0]);
  const win::Result<win::Key> key = win::Key::Open(*path, KEY_WRITE);
  return Reported(key ? key->Write(value) : key.status());
}

std::optional<std::wstring> RegistryFunctions::GetBinaryValue(std::wstring_view key_path,
                                                              std::wstring_view name) {
  const auto value = Fetch(key_path, name);
  if (!value) return std::nullopt;
  if (!value->ok()) return kRegistryReadError;
  std::wstring data;
  for (const char& byte : win::AsChars((*value)->data)) data += win::FromAnsi({&byte, 1})[0];
  return data;
}

bool RegistryFunctions::SetStringValue(std::wstring_view key_path, std::wstring_view name,
                                       std::wstring_view text) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  return path && Reported(win::WriteRegString(*path, name, text));
}

std::optional<std::wstring> RegistryFunctions::GetStringValue(std::wstring_view key_path,
                                                              std::wstring_view name) {
  const auto value = Fetch(key_path, name);
  if (!value) return std::nullopt;
  return value->ok() ? win::Trim((*value)->Text()) : kRegistryReadError;
}

bool RegistryFunctions::DeleteKey(std::wstring_view key_path) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  return path && Reported(win::DeleteRegKey(*path));
}

bool RegistryFunctions::DeleteKeyValue(std::wstring_view key_path, std::wstring_view name) const {
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  if (!path) return false;
  const win::Result<win::Key> key = win::Key::Open(*path, KEY_WRITE);
  return key && Reported(key->DeleteValue(name));
}

bool RegistryFunctions::Reported(win::Status status) const {
  if (!status && shows_errors_) {
    ui::ShowWarning(nullptr, RegistryErrorText(static_cast<int32_t>(status.code())));
  }
  return status.ok();
}

std::optional<win::Result<win::RegValue>> RegistryFunctions::Fetch(std::wstring_view key_path,
                                                                   std::wstring_view name,
                                                                   size_t largest) {
  read_ok_ = false;
  const std::optional<win::KeyPath> path = SplitKeyPath(key_path);
  if (!path) return std::nullopt;
  win::Result<win::RegValue> value = win::ReadRegValue(*path, name);
  if (value && value->data.size() > largest) value = win::Status(ERROR_MORE_DATA);
  read_ok_ = Reported(value.status());
  return value;
}

}  // namespace common
