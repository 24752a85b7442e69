// The main settings of the unattended build.
#pragma once

#include "apps/registry-cleaner/windows/session.h"
#include "ui/form.h"

namespace registry_cleaner {

// Modal.
void ShowSettings(const ui::Form& owner, Session& session);

}  // namespace registry_cleaner
