// The monitor's notification-area icon, which flashes when a blocked value has been deleted.
#pragma once

#include "ui/timer.h"
#include "ui/tray_icon.h"
#include "win/handle.h"

namespace monitor {

class StatusIcon : public ui::TrayIcon {
 public:
  // Starts hidden.
  StatusIcon();

  void Appear();
  // A flash that is under way just goes on.
  void Flash() { flash_timer_.SetRunning(true); }

 private:
  void ShowPicture(const win::UniqueIcon& icon);
  void NextFlash();

  const win::UniqueIcon normal_;
  const win::UniqueIcon blocked_;
  int flashes_ = 0;
  ui::Timer flash_timer_{{.interval_ms = 90}};
  ui::Timer settle_timer_{{.interval_ms = 5000}};
};

}  // namespace monitor
