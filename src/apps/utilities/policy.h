// What the two programs that write the current user's policies have in common.
#pragma once

#include <string_view>

#include "win/registry.h"

namespace ui {
class Form;
}

namespace utilities {

win::KeyPath ExplorerPolicies();
win::KeyPath SystemPolicies();

// A value that does not exist counts as deleted.
win::Status DeletePolicy(const win::KeyPath& key, std::wstring_view name);

// The confirmation, or the system's reason why there is none.
void ShowOutcome(const ui::Form& owner, win::Status written);

}  // namespace utilities
