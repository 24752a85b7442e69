/*
 * Drives the resident monitor from one half-second timer and opens its windows on demand. Each
 * tick goes through the weekly scan and the startup entries first, then the browser and the
 * launcher's request. A pending change ends in an alert, and the entries are left alone until that
 * alert closes. Alerts and managers are held here by weak pointers only, so each can go when it
 * closes. Modal windows keep messages flowing, so several flags are set before one opens.
 */
#include "apps/monitor/windows/resident.h"

#include <utility>

#include "apps/monitor/windows/about_box.h"
#include "apps/monitor/windows/browser_alert.h"
#include "common/suite.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/path.h"
#include "win/regional.h"

namespace monitor {
namespace {

constexpr wchar_t kRunKeyFailure[] =
    L"-2147221504 - Error working/opening registry key\r\rEnding program.";
constexpr LPARAM kDisplayPowerOff = 2;
constexpr int kShowRequestFullReadEvery = 20;

// Watches the key in which the setting itself lies, so that a change there can tell the gate to
// read the setting again.
win::ChangeWatch WatchTheShowRequest() {
  const common::Setting& show = common::settings::kShowStartupManager;
  return win::ChangeWatch({win::KeyPath{HKEY_CURRENT_USER, common::SettingsStore::kRoot}
                               .Child(show.application)
                               .Child(show.section)});
}

}  // namespace

Resident::Resident()
    : Form({.caption = L"bootwarden", .border = ui::Border::kNone, .in_taskbar = false}),
      watch_(win::ProgramFolder()),
      show_request_(WatchTheShowRequest(), kShowRequestFullReadEvery) {
  icon_.RightClick = [this] { OpenMenu(); };
  tick_timer_.Tick = [this] { Tick(); };
  alert_tick_timer_.Tick = [this] { CheckScheduleAndEntries(); };
  // Stops itself first, so one choice in the menu turns the display off once.
  display_off_timer_.Tick = [this] {
    display_off_timer_.Stop();
    Send(WM_SYSCOMMAND, SC_MONITORPOWER, kDisplayPowerOff);
  };
}

void Resident::Start() {
  // Set before the first check, because a check that fails sets it back to false.
  entries_watched_ = true;
  weekly_scan_due_ = options_.weekly_scan;
  tick_timer_.Start();
  if (monitor_enabled_) CheckEntries();
  icon_.Appear();
}

void Resident::Tick() {
  CheckScheduleAndEntries();
  CheckBrowserAndRequests();
}

// The flag turns true on one tick and false on the next, and only the second gets past this
// method's early return, so CountSecond runs once a second. The weekly scan is tried on every tick
// while it is due.
void Resident::CheckScheduleAndEntries() {
  if (weekly_scan_due_) CheckWeeklyScan();
  if ((half_second_ = !half_second_)) return;
  if (entries_watched_) CountSecond();
}

void Resident::CountSecond() {
  if (!monitor_enabled_) return;
  // A rest of 3 skips two seconds, and the third, which brings it to 0, already checks again.
  if (seconds_to_rest_ > 0 && --seconds_to_rest_ > 0) return;
  const bool changed = CheckEntries().has_value();
  // The entries are checked every second, but an alert can come only when the count is full. With
  // alert_seconds at 3, seconds one and two just check, and the third raises an alert if it finds
  // a change itself.
  if (++seconds_counted_ < options_.alert_seconds) return;
  seconds_counted_ = 0;
  if (!changed) return;
  // A key that is written while it is listed can seem to have lost a value, so look twice.
  if (std::optional<Change> change = CheckEntries(true)) RaiseAlert(std::move(*change));
}

// An empty result means either that nothing is pending or that the check failed and the program is
// closing. Of several pending changes only the first is returned.
std::optional<Change> Resident::CheckEntries(bool look_again) {
  const auto findings = look_again ? watch_.Check() : watch_.CheckForChanges();
  if (!findings) {
    // Cleared before the message, since the timer can go on ticking while it is open and would run
    // into the same failure again.
    entries_watched_ = false;
    ui::ShowMessage(nullptr, kRunKeyFailure);
    Close();
    return std::nullopt;
  }
  if (findings->met_blocked) icon_.Flash();
  if (findings->pending.empty()) return std::nullopt;
  return findings->pending.front();
}

void Resident::RaiseAlert(Change change) {
  // Going by this test, the alert opens when `not_display` is true. When it is false, checking
  // pauses for as long as an alert would have stayed up.
  if (!options_.not_display) {
    seconds_to_rest_ = AlertWindow::kTimeoutSeconds;
    return;
  }
  const auto alert = std::make_shared<AlertWindow>(watch_, std::move(change), options_.not_sound);
  alert_ = alert;
  ui::KeepUntilClosed(alert);
  alert->ManagerWanted = [this] { OpenEntriesView(); };
  // About a second passes after it closes before the entries are looked at again.
  alert->Closed = [this] {
    entries_watched_ = true;
    half_second_ = false;
  };
  // Comes before SlideIn, so that it cannot overwrite the true that Closed sets.
  entries_watched_ = false;
  alert->SlideIn();
}

void Resident::CheckWeeklyScan() {
  // A refused claim leaves the scan due and is tried again at the next tick. A granted one ends
  // the matter until the program is started again.
  if (!weekly_scan_.Claim(win::Now())) return;
  weekly_scan_due_ = false;
  common::StartTool(L"quickaudit.exe", L"M");
}

void Resident::CheckBrowserAndRequests() {
  browser_watch_.Check([this](const BrowserChange& change) {
    if (ui::Quitting()) return;
    // The second timer runs only the schedule and the entries, so the browser check is not entered
    // again from within its own alert.
    alert_tick_timer_.Start();
    ShowBrowserAlert(change, options_.not_sound);
    alert_tick_timer_.Stop();
  });
  if (show_request_.Due() && common::settings::kShowStartupManager.Is(L"yes")) {
    // Withdrawn before the manager opens, so that one request opens it once.
    common::settings::kShowStartupManager.Write(L"no");
    OpenEntriesView();  // The tray menu closes as it loses the focus.
  }
}

void Resident::OpenMenu() {
  // The menu is modal but the icon still gets clicks, so a second right click is ignored while it
  // is open.
  if (std::exchange(menu_open_, true)) return;
  // Read afresh, so that a change made to the setting elsewhere shows in the switch.
  monitor_enabled_ = IsOn(common::settings::kMonitorOn);
  const TrayCommand command = ShowTrayMenu(monitor_enabled_, [this] { SwitchMonitor(); });
  menu_open_ = false;
  Run(command);
}

void Resident::Run(TrayCommand command) {
  using enum TrayCommand;
  switch (command) {
    case kNone:
      return;
    case kLauncher:
      return common::StartTool(L"hubdeck.exe");
    case kOneClickScan:
      return common::StartTool(L"quickaudit.exe");
    case kProcessList:
      return common::StartTool(L"tasklens.exe");
    case kShutdownTimer:
      return common::StartTool(L"powertimer.exe");
    case kTurboMode:
      return common::StartTool(L"playlift.exe");
    case kSwitchMonitor:
      return SwitchMonitor();
    case kManager:
      return OpenEntriesView();
    case kManagerInLastView:
      return ReplaceManager(manager_view_)->Show();
    case kDisplayOff:
      return display_off_timer_.Start();
    case kAbout:
      return ShowAboutBox();
    case kExit:
      icon_.SetVisible(false);
      return Close();
  }
}

void Resident::SwitchMonitor() {
  monitor_enabled_ = !monitor_enabled_;
  common::settings::kMonitorOn.Write(monitor_enabled_ ? L"True" : L"False");
}

// Keeps one manager at most by closing the open one first. The view is remembered for
// kManagerInLastView: after the entries were opened that command shows the entries again, but once
// Confirmed has run it shows the block list.
std::shared_ptr<ManagerWindow> Resident::ReplaceManager(ManagerWindow::View view) {
  if (const auto open = manager_.lock()) open->Close(IDCANCEL);
  auto manager = std::make_shared<ManagerWindow>(watch_, view);
  manager_ = manager;
  manager_view_ = view;
  ui::KeepUntilClosed(manager);
  manager->BlockListWanted = [this] {
    ReplaceManager(ManagerWindow::View::kBlockList)->ShowModal(this);
  };
  manager->Confirmed = [this] { manager_view_ = ManagerWindow::View::kBlockList; };
  // An open alert may be asking about the very entry that was deleted, so it is closed as
  // cancelled.
  manager->EntryDeleted = [this] {
    if (const auto alert = alert_.lock()) alert->Close(IDCANCEL);
  };
  return manager;
}

}  // namespace monitor
