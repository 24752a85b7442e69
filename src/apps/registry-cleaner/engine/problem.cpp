#include "apps/registry-cleaner/engine/problem.h"

#include <algorithm>
#include <cstring>

#include "win/format.h"

namespace registry_cleaner {

std::wstring DataText(const win::RegValue& value) {
  if (value.IsString() || value.type == REG_MULTI_SZ) return value.Text();
  if (value.type != REG_DWORD) return {};
  uint32_t number = 0;
  if (!value.data.empty()) {
    std::memcpy(&number, value.data.data(), std::min(value.data.size(), sizeof(number)));
  }
  return win::Format(L"0x{:08X}({})", number, static_cast<int32_t>(number));
}

}  // namespace registry_cleaner
