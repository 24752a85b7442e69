// For asking about several programs at the cost of one process snapshot.
#pragma once

#include <set>
#include <string>

#include "win/process.h"
#include "win/text.h"

namespace win {

inline std::set<std::wstring, LessNoCase> RunningProcessNames() {
  std::set<std::wstring, LessNoCase> names;
  for (ProcessEntry& entry : ListProcesses()) names.insert(std::move(entry.name));
  return names;
}

}  // namespace win
