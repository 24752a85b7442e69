/*
 * Tells how a category's cleaner process stands, by finding its channel among the started ones.
 */
#include "apps/one-click/engine/cleaners.h"

namespace quickaudit {

Life Cleaners::LifeOf(Category category) const {
  for (const auto& [channel, process] : started_) {
    if (channel != &ChannelOf(category)) continue;
    if (process.IsRunning()) return Life::kRunning;
    // A missing exit code counts as failure.
    return process.ExitCode().value_or(1) == 0 ? Life::kEnded : Life::kLost;
  }
  return Life::kLost;
}

}  // namespace quickaudit
