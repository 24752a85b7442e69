// Like `AdvancedRegistryCM`, with DWORD and binary values, keys created on writing, "Error" for a
// failed read and, on request, a message for each failed call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/advanced_registry.h"

namespace common {

std::wstring RegistryErrorText(int32_t status);

class RegistryFunctions : private AdvancedRegistryCM {
 public:
  // Nothing for a bad key path, else the number or the text "Error".
  using DWordReading = std::variant<std::monostate, int32_t, std::wstring>;

  void SetDisplayErrorMsg(bool display) { shows_errors_ = display; }

  bool SetDWordValue(std::wstring_view key_path, std::wstring_view name, int32_t number) const;
  DWordReading GetDWordValue(std::wstring_view key_path, std::wstring_view name);
  // Binary data is a text of one ANSI character a byte. This write alone creates no key.
  bool SetBinaryValue(std::wstring_view key_path, std::wstring_view name,
                      std::wstring_view data) const;
  std::optional<std::wstring> GetBinaryValue(std::wstring_view key_path, std::wstring_view name);
  bool SetStringValue(std::wstring_view key_path, std::wstring_view name,
                      std::wstring_view text) const;
  std::optional<std::wstring> GetStringValue(std::wstring_view key_path, std::wstring_view name);

  using AdvancedRegistryCM::CreateKey;
  bool DeleteKey(std::wstring_view key_path) const;
  bool DeleteKeyValue(std::wstring_view key_path, std::wstring_view name) const;
  using AdvancedRegistryCM::KeyExist;
  using AdvancedRegistryCM::KeyValueExist;

  // Whether the latest Get member read its value; tells a stored "Error" from a failure.
  bool RegistryReadOK() const { return read_ok_; }

 private:
  bool Reported(win::Status status) const;
  // Nothing for a bad key path.
  std::optional<win::Result<win::RegValue>> Fetch(std::wstring_view key_path,
                                                  std::wstring_view name,
                                                  size_t largest = SIZE_MAX);

  bool shows_errors_ = false;
  bool read_ok_ = false;
};

}  // namespace common
