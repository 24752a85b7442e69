// The list of backups, from which whole ones are restored or deleted.
#pragma once

#include "apps/registry-cleaner/windows/session.h"
#include "ui/form.h"

namespace registry_cleaner {

// Modal when there is an owner.
void ShowBackupList(const ui::Form* owner, Session& session);

}  // namespace registry_cleaner
