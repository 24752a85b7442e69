// A file that a scan proposes to remove.
#pragma once

#include <string>
#include <vector>

#include "win/file.h"

namespace cleaners {

struct Finding : win::FileInfo {
  std::wstring target = {};  // Of a shortcut.
  bool ticked = false;
};

using Findings = std::vector<Finding>;

inline void TickAll(Findings& findings, bool ticked) {
  for (Finding& finding : findings) finding.ticked = ticked;
}

}  // namespace cleaners
