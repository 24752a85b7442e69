#include "apps/registry-cleaner/windows/resident.h"

#include "apps/registry-cleaner/windows/about_window.h"
#include "apps/registry-cleaner/windows/backup_list_window.h"
#include "apps/registry-cleaner/windows/ignore_window.h"
#include "apps/registry-cleaner/windows/language_window.h"
#include "apps/registry-cleaner/windows/schedule_window.h"
#include "apps/registry-cleaner/windows/settings_window.h"
#include "common/sounds.h"
#include "win/format.h"
#include "win/regional.h"

namespace registry_cleaner {
namespace {

using common::Play;
using common::Sound;

constexpr size_t kLongestTip = 63;

}  // namespace

Resident::Resident(Session& session, MainWindow& main) : session_(session), main_(main) {
  ConnectButtons();
  UpdateTrayTip();
  main_.ScanProgressed = [this] { UpdateTrayTip(); };
  main_.MouseUp = [this](const ui::Mouse& mouse) {
    if (mouse.button == ui::kRightButton) ShowMenu();
  };
  icon_.RightClick = [this] { ShowMenu(); };
  icon_.DoubleClick = [this] { main_.ShowFirstPage(); };
  schedule_timer_.Tick = [this] { FollowSchedule(); };
}

void Resident::ConnectButtons() {
  using enum HiddenButtons::Id;
  HiddenButtons& buttons = main_.hidden_buttons();
  buttons[kSettings].Click = [this] { ShowSettings(main_, session_); };
  buttons[kSchedule].Click = [this] {
    ShowSchedule(main_, session_);
    schedule_timer_.Start();
  };
  buttons[kAbout].Click = [this] {
    Play(Sound::kFormLoad);
    ShowAbout(&main_, session_.product);
  };
  buttons[kLanguage].Click = [this] {
    Play(Sound::kFormLoad);
    ShowLanguages(main_, session_, [this] { main_.LangMainForm(); });
  };
  buttons[kClose].Click = [this] {
    if (session_.settings.main_end_close) return ui::Quit();
    if (session_.settings.main_tray_close) SendToTray();
  };
  buttons[kMinimize].Click = [this] {
    if (session_.settings.main_tray_min) return SendToTray();
    main_.Minimize();
  };
}

void Resident::SendToTray() {
  icon_.SetVisible(true);
  main_.Hide();
}

void Resident::UpdateTrayTip() {
  std::wstring tip = win::Format(L"{} - {}", kMakerName, session_.product.application_name);
  if (session_.scan_type != ScanType::kNone) {
    tip += win::Format(L"  [ {}  ( {} % ) ]", TextOf(Text::Scanning), session_.scan_percent);
  }
  tip = tip.substr(0, kLongestTip);
  if (tip != icon_.tooltip()) icon_.SetTooltip(tip);
}

void Resident::ShowMenu() {
  ShowTrayMenu(session_, [this](TrayCommand command) { DoCommand(command); });
}

void Resident::DoCommand(TrayCommand command) {
  switch (command) {
    case TrayCommand::kMainWindow:
      return main_.ShowFirstPage();
    case TrayCommand::kScan:
      return main_.RegScan();
    case TrayCommand::kRestoreManager:
      return ShowBackupList(nullptr, session_);
    case TrayCommand::kIgnoreList:
      return ShowIgnoreList(nullptr, session_);
    case TrayCommand::kAbout:
      return ShowAbout(nullptr, session_.product);
    case TrayCommand::kExit:
      return ui::Quit();
    default:
      return;
  }
}

// A scan that falls due during another one waits for its end.
void Resident::FollowSchedule() {
  Schedule& schedule = session_.schedule;
  scans_due_ += TakeDueScans(session_.product, schedule, win::Now());
  if (schedule.scan_type == ScanType::kNone) scans_due_ = 0;
  if (scans_due_ > 0 && !main_.scanning()) {
    --scans_due_;
    main_.RegScan(schedule.scan_type, ScanWindow::Trigger::kSchedule);
  }
  if (scans_due_ == 0 && !schedule.HasWork()) schedule_timer_.Stop();
}

}  // namespace registry_cleaner
