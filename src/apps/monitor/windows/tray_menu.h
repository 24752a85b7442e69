// The picture menu over the notification-area icon.
#pragma once

#include <functional>

namespace monitor {

enum class TrayCommand {
  kNone,
  kLauncher,
  kOneClickScan,
  kSwitchMonitor,
  kManager,
  kManagerInLastView,
  kProcessList,
  kShutdownTimer,
  kDisplayOff,
  kTurboMode,
  kExit,
  kAbout,
};

// Modal; gives what was chosen. The switch in the menu calls `switch_monitor` and leaves it open.
TrayCommand ShowTrayMenu(bool monitor_on, const std::function<void()>& switch_monitor);

}  // namespace monitor
