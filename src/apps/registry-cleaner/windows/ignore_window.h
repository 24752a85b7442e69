// The editor of the ignore list.
#pragma once

#include "apps/registry-cleaner/windows/session.h"
#include "ui/form.h"

namespace registry_cleaner {

// Modal when there is an owner.
void ShowIgnoreList(const ui::Form* owner, Session& session);

}  // namespace registry_cleaner
