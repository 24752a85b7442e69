#include "apps/registry-cleaner/engine/switches.h"

#include "win/text.h"

namespace registry_cleaner {

std::wstring SwitchString(const Product& product, const std::vector<std::wstring>& arguments) {
  if (product.unattended) return L"/Q /HideMain";
  return arguments == std::vector<std::wstring>{L"/Q"} ? L"/Q" : L"";
}

Switches ParseSwitches(std::wstring_view text) {
  const auto has = [text](std::wstring_view name) { return win::ContainsNoCase(text, name); };
  Switches switches{.automatic = has(L"/Auto"),
                    .shut_down = has(L"/Shut"),
                    .no_splash = has(L"/NoSplash") || has(L"/HideSplash"),
                    .hide_main = has(L"/HideMain"),
                    .hide_scan = has(L"/HideScan")};
  // Quick wins over full, and full over custom.
  if (has(L"/C")) switches.scan_type = ScanType::kCustom;
  if (has(L"/F")) switches.scan_type = ScanType::kFull;
  if (has(L"/Q")) switches.scan_type = ScanType::kQuick;
  return switches;
}

}  // namespace registry_cleaner
