// The editor of the scan schedule.
#pragma once

#include "apps/registry-cleaner/windows/session.h"
#include "ui/form.h"

namespace registry_cleaner {

// Modal.
void ShowSchedule(const ui::Form& owner, Session& session);

}  // namespace registry_cleaner
