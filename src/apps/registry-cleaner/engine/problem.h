// A registry entry that a scan has condemned.
#pragma once

#include <string>

#include "apps/registry-cleaner/engine/categories.h"
#include "win/registry.h"

namespace registry_cleaner {

// A value's data as lists and backups show it: the first string of the string types,
// "0x0000001A(26)" for a DWORD, and nothing for any other type.
std::wstring DataText(const win::RegValue& value);

struct Problem {
  enum class Outcome { kOpen, kFixed, kFailed, kSkipped };

  Category category;
  Risk risk;
  win::KeyPath key;
  win::RegValue value = {};  // As the scan saw it. Empty when the whole key is the problem.
  std::wstring dead_path = {};
  Outcome outcome = Outcome::kOpen;

  bool IsWholeKey() const { return category == Category::kFileExtensions; }
};

}  // namespace registry_cleaner
