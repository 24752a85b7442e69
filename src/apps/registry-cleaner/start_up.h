// What both builds do before their first window.
#pragma once

#include <functional>

#include "apps/registry-cleaner/windows/session.h"

namespace registry_cleaner {

// Gives what `run` gives, or ends at once when this program is running already.
int ProgramStart(const Product& product, const std::function<int(Session&)>& run);

}  // namespace registry_cleaner
