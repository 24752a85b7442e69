// The pop-up menu of the notification-area icon.
#pragma once

#include <functional>

#include "apps/registry-cleaner/windows/session.h"

namespace registry_cleaner {

// The entries from top to bottom. Some only close the menu.
enum class TrayCommand {
  kMainWindow,
  kScan,
  kSpeedUp,
  kAdvancedTools,
  kRestoreManager,
  kIgnoreList,
  kSettings,
  kSchedule,
  kMonitor,
  kAbout,
  kExit,
};

// Opens at the pointer, and closes when an entry is chosen or another window is activated.
void ShowTrayMenu(const Session& session, std::function<void(TrayCommand)> run);

}  // namespace registry_cleaner
