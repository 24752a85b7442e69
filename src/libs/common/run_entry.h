// A program's own entry among those that Windows starts when this user logs on.
#pragma once

#include <string_view>

#include "win/registry.h"

namespace common {

inline win::KeyPath UserRunKey() {
  return {HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Run)"};
}

// Writes the entry or removes it. Removing one that is not there succeeds.
inline win::Status SetRunEntry(std::wstring_view name, std::wstring_view command, bool present) {
  if (present) return win::WriteRegString(UserRunKey(), name, command);
  const win::Status deleted = win::DeleteRegValue(UserRunKey(), name);
  return deleted.NotFound() ? win::Status() : deleted;
}

}  // namespace common
