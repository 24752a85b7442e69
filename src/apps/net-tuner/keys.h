// Registry changes addressed by a full key path. Only `CreateKey` makes a missing key; the others
// then give a `NotFound()` status.
#pragma once

#include <cstdint>
#include <string_view>

#include "win/status.h"

namespace netlift::NetliftKeysM {

win::Result<uint32_t> GetRegDWord(std::wstring_view key_path, std::wstring_view name);
win::Status SetRegDWord(std::wstring_view key_path, std::wstring_view name, uint32_t number);
win::Status SetRegString(std::wstring_view key_path, std::wstring_view name,
                         std::wstring_view text);
win::Status DeleteValue(std::wstring_view key_path, std::wstring_view name);
win::Status CreateKey(std::wstring_view key_path);
win::Status DeleteKey(std::wstring_view key_path);

}  // namespace netlift::NetliftKeysM
