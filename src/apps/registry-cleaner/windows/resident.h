// What only the unattended build has: the schedule, the notification-area icon with its menu, and
// the main window's buttons for its further pages, all of which stay hidden.
#pragma once

#include <deque>
#include <functional>

#include "apps/registry-cleaner/windows/main_window.h"
#include "apps/registry-cleaner/windows/tray_menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"

namespace registry_cleaner {

class Resident {
 public:
  Resident(Session& session, MainWindow& main);

 private:
  void AddButtons();
  void AddButton(Text caption, std::function<void()> action);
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
  std::deque<controls::FacetButton> buttons_;
};

}  // namespace registry_cleaner
