// The switches that a start of the cleaner goes by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/registry-cleaner/engine/product.h"

namespace registry_cleaner {

struct Switches {
  ScanType scan_type = ScanType::kNone;
  bool automatic = false;  // Starts a quick scan, and fixes what any scan finds.
  bool shut_down = false;  // Only together with `automatic`.
  bool no_splash = false;
  bool hide_main = false;
  bool hide_scan = false;

  friend bool operator==(const Switches&, const Switches&) = default;
};

// Fixed for the unattended build. The other lets only the launcher's "/Q" through, so no command
// line can make either of them delete or shut down.
std::wstring SwitchString(const Product& product, const std::vector<std::wstring>& arguments);

// A switch counts wherever it occurs, in any letter case.
Switches ParseSwitches(std::wstring_view text);

}  // namespace registry_cleaner
