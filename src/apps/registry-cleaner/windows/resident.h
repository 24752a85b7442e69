// What only the unattended build has: the schedule, the notification-area icon with its menu, and
// the pages behind the main window's hidden buttons.
#pragma once

#include "apps/registry-cleaner/windows/main_window.h"
#include "apps/registry-cleaner/windows/tray_menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"

namespace registry_cleaner {

class Resident {
 public:
  Resident(Session& session, MainWindow& main);

 private:
  void ConnectButtons();
  void SendToTray();
  void UpdateTrayTip();
  void ShowMenu();
  void DoCommand(TrayCommand command);
  void FollowSchedule();

  Session& session_;
  MainWindow& main_;
  int scans_due_ = 0;
  ui::Timer schedule_timer_{{.interval_ms = 900, .running = session_.schedule.enabled}};
  ui::TrayIcon icon_{{.visible = false}};
};

}  // namespace registry_cleaner
