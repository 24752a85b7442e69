// The choice of the interface language.
#pragma once

#include <functional>

#include "apps/registry-cleaner/windows/session.h"
#include "ui/form.h"

namespace registry_cleaner {

// Modal. `on_change` is called whenever another language has been loaded.
void ShowLanguages(const ui::Form& owner, Session& session, std::function<void()> on_change);

}  // namespace registry_cleaner
