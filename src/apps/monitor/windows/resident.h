// The part of the monitor that runs all day: a window that is never shown, with the timers and the
// icon from which all the other windows are opened.
#pragma once

#include <memory>
#include <optional>

#include "apps/monitor/engine/browser_watch.h"
#include "apps/monitor/engine/settings.h"
#include "apps/monitor/engine/startup_watch.h"
#include "apps/monitor/engine/weekly_scan.h"
#include "apps/monitor/windows/alert_window.h"
#include "apps/monitor/windows/manager_window.h"
#include "apps/monitor/windows/status_icon.h"
#include "apps/monitor/windows/tray_menu.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace monitor {

class Resident : public ui::Form {
 public:
  Resident();

  // Nothing is watched before this.
  void Start();

 private:
  // Every timer tick wakes the whole program, which at rest costs more than the checks themselves,
  // so one timer drives them all.
  void Tick();
  void CheckScheduleAndEntries();
  void CountSecond();
  // The first pending change. `look_again` reads the places even if nothing seems to change.
  std::optional<Change> CheckEntries(bool look_again = false);
  void RaiseAlert(Change change);
  void CheckWeeklyScan();
  void CheckBrowserAndRequests();

  void OpenMenu();
  void Run(TrayCommand command);
  void SwitchMonitor();
  std::shared_ptr<ManagerWindow> ReplaceManager(ManagerWindow::View view);
  void OpenEntriesView() { ReplaceManager(ManagerWindow::View::kEntries)->Show(); }

  const Options options_;
  bool monitor_enabled_ = IsOn(common::settings::kMonitorOn);
  StartupWatch watch_;
  BrowserWatch browser_watch_;
  WeeklyScan weekly_scan_;
  // The launcher's request to open the manager, read again only when its key may have changed.
  ChangeGate show_request_;
  bool entries_watched_ = false;  // Not while an alert is open.
  bool half_second_ = false;      // The entries are checked at every other tick.
  bool weekly_scan_due_ = false;
  int seconds_counted_ = 0;  // Towards the next alert.
  int seconds_to_rest_ = 0;  // In place of an alert that the user does not want to see.
  bool menu_open_ = false;
  ManagerWindow::View manager_view_ = ManagerWindow::View::kBlockList;

  StatusIcon icon_;
  std::weak_ptr<AlertWindow> alert_;
  std::weak_ptr<ManagerWindow> manager_;
  ui::Timer tick_timer_{*this, {.interval_ms = 500}};
  // Stands in for it while a browser alert holds up its tick.
  ui::Timer alert_tick_timer_{*this, {.interval_ms = 500}};
  // Lets the hand leave the mouse, whose next move would wake the display again.
  ui::Timer display_off_timer_{*this, {.interval_ms = 1000}};
};

}  // namespace monitor
