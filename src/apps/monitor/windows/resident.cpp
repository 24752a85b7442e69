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

}  // namespace

Resident::Resident()
    : Form({.caption = L"bootwarden", .border = ui::Border::kNone, .in_taskbar = false}),
      watch_(win::ProgramFolder()) {
  icon_.RightClick = [this] { OpenMenu(); };
  entry_timer_.Tick = [this] { CountSecond(); };
  schedule_timer_.Tick = [this] { CheckWeeklyScan(); };
  browser_timer_.Tick = [this] { CheckBrowserAndRequests(); };
  display_off_timer_.Tick = [this] {
    display_off_timer_.Stop();
    Send(WM_SYSCOMMAND, SC_MONITORPOWER, kDisplayPowerOff);
  };
}

void Resident::Start() {
  entry_timer_.Start();
  schedule_timer_.SetRunning(options_.weekly_scan);
  browser_timer_.Start();
  if (monitor_enabled_) CheckEntries();
  icon_.Appear();
}

void Resident::CountSecond() {
  if (!monitor_enabled_) return;
  if (seconds_to_rest_ > 0 && --seconds_to_rest_ > 0) return;
  const bool changed = CheckEntries().has_value();
  if (++seconds_counted_ < options_.alert_seconds) return;
  seconds_counted_ = 0;
  if (!changed) return;
  // A key that is written while it is listed can seem to have lost a value, so look twice.
  if (std::optional<Change> change = CheckEntries(true)) RaiseAlert(std::move(*change));
}

std::optional<Change> Resident::CheckEntries(bool look_again) {
  const auto findings = look_again ? watch_.Check() : watch_.CheckForChanges();
  if (!findings) {
    entry_timer_.Stop();
    ui::ShowMessage(nullptr, kRunKeyFailure);
    Close();
    return std::nullopt;
  }
  if (findings->met_blocked) icon_.Flash();
  if (findings->pending.empty()) return std::nullopt;
  return findings->pending.front();
}

void Resident::RaiseAlert(Change change) {
  if (!options_.not_display) {
    seconds_to_rest_ = AlertWindow::kTimeoutSeconds;
    return;
  }
  const auto alert = std::make_shared<AlertWindow>(watch_, std::move(change), options_.not_sound);
  alert_ = alert;
  ui::KeepUntilClosed(alert);
  alert->ManagerWanted = [this] { OpenEntriesView(); };
  alert->Closed = [this] { entry_timer_.Start(); };
  entry_timer_.Stop();
  alert->SlideIn();
}

void Resident::CheckWeeklyScan() {
  if (!weekly_scan_.Claim(win::Now())) return;
  schedule_timer_.Stop();
  common::StartTool(L"quickaudit.exe", L"M");
}

void Resident::CheckBrowserAndRequests() {
  browser_watch_.Check([this](const BrowserChange& change) {
    if (!ui::Quitting()) ShowBrowserAlert(change, options_.not_sound);
  });
  if (common::settings::kShowStartupManager.Is(L"yes")) {
    common::settings::kShowStartupManager.Write(L"no");
    OpenEntriesView();  // The tray menu closes as it loses the focus.
  }
}

void Resident::OpenMenu() {
  if (std::exchange(menu_open_, true)) return;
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
  manager->EntryDeleted = [this] {
    if (const auto alert = alert_.lock()) alert->Close(IDCANCEL);
  };
  return manager;
}

}  // namespace monitor
