#include "apps/registry-cleaner/windows/main_window.h"

#include "apps/registry-cleaner/windows/backup_list_window.h"
#include "apps/registry-cleaner/windows/ignore_window.h"
#include "common/sounds.h"
#include "common/suite.h"
#include "ui/background_drag.h"
#include "win/path.h"

namespace registry_cleaner {
namespace {

using common::Play;
using common::Sound;

constexpr int kOpacity = 247;

std::wstring PictureFile(const wchar_t* name) {
  return win::JoinPath(win::ProgramFolder(), L"Graphics", name);
}

int StatisticTop(int row) { return 448 + row * 30; }

void ShowCount(ui::Label& label, int count) {
  label.SetText(std::to_wstring(count));
  label.SetColor(count == 0 ? kGreen : kRed);
}

void SetTexts(ui::Element& element, Text caption, Text tooltip) {
  element.SetText(caption);
  element.SetTooltip(tooltip);
}

}  // namespace

MainWindow::Statistic::Statistic(MainWindow& window, int row, ui::Asset picture)
    : icon(window, {.at = Px(225, StatisticTop(row), 16, 16), .picture = picture}),
      caption(window,
              {.at = Px(251, StatisticTop(row), 280, 16), .font = ui::kLeadFont, .middle = true}),
      value(window, {.at = Px(535, StatisticTop(row), 250, 16),
                     .font = {.points = 9.75f, .bold = true},
                     .align = ui::Align::kRight,
                     .middle = true,
                     .name = L"statistic"}) {}

MainWindow::Button::Args MainWindow::SideButton(int row, const wchar_t* picture_file) {
  return {.at = Px(16, 88 + row * 46, 160, 38),
          .theme = kButtonTheme,
          .icon_source = PictureFile(picture_file),
          .show_icon = true};
}

MainWindow::MainWindow(Session& session)
    : Form({.caption = session.product.application_name,
            .size = {12255, 8475},
            .position = ui::Position::kCenterScreen,
            .opacity = session.product.unattended ? 0 : kOpacity}),
      session_(session),
      scan_(*this, {.at = {3960, 3600, 6375, 855},
                    .font = ui::kTitleFont,
                    .theme = kButtonTheme,
                    .icon_source = PictureFile(L"Reg Scan.png"),
                    .show_icon = true}) {
  LangMainForm();
  PutStatic();
  scan_.Click = [this] { RegScan(); };
  restore_.Click = [this] {
    Play(Sound::kFormLoad);
    ShowBackupList(this, session_);
  };
  ignore_list_.Click = [this] {
    Play(Sound::kClick);
    ShowIgnoreList(this, session_);
  };
  reset_.Click = [this] {
    Play(Sound::kClick);
    session_.statistics.Reset(TextOf(Text::Never));
    PutStatic();
  };
  ui::DragBy(*this, *this);
  ConnectHiddenButtons();
  if (session.switches.automatic && session.switches.scan_type == ScanType::kQuick) {
    RegScan(ScanType::kQuick, ScanWindow::Trigger::kSwitch);
  }
}

void MainWindow::ConnectHiddenButtons() {
  using enum HiddenButtons::Id;
  hidden_[kScan].Click = scan_.Click;
  hidden_[kQuickScan].Click = scan_.Click;
  hidden_.back().Click = [this] { ShowFirstPage(); };
  hidden_[kAbout].Click = [] { Play(Sound::kFormLoad); };
  hidden_[kLanguage].Click = hidden_[kAbout].Click;
  hidden_[kHelp].Click = [] {
    Play(Sound::kFormLoad);
    common::OpenHelp();
  };
}

void MainWindow::ShowFirstPage() {
  Play(Sound::kClick);
  hidden_.ShowFirstPage();
}

void MainWindow::RegScan(ScanType type, ScanWindow::Trigger trigger) {
  if (scanning()) {
    if (scan_window().visible()) ShowWindow(scan_window().hwnd(), SW_MAXIMIZE);
    return;
  }
  starting_ = true;
  Defer([=, this] {
    Play(Sound::kFormLoad);
    ScanWindow& window = scan_window();
    starting_ = false;
    Hide();
    window.RunScan(type, trigger);
  });
}

ScanWindow& MainWindow::scan_window() {
  if (!scan_window_) {
    scan_window_ = std::make_unique<ScanWindow>(session_);
    scan_window_->Progressed = [this] { ScanProgressed(); };
    scan_window_->Closed = [this] {
      // Its handlers are still on the stack. The next scan gets a new window.
      ui::KeepUntilClosed(std::move(scan_window_));
      PutStatic();
      Show();
    };
  }
  return *scan_window_;
}

void MainWindow::LangMainForm() {
  header_.subtitle().SetText(Text::HivescrubDescription);
  SetTexts(scan_, Text::ScanRegistry, Text::ScanRegistryTip);
  SetTexts(restore_, Text::Restore, Text::RestoreTip);
  SetTexts(ignore_list_, Text::IgnoreList, Text::IgnoreListTip);
  SetTexts(reset_, Text::Reset, Text::ResetStatisticsTip);
  scan_note_.SetText(Text::ScanRegistryDescription);
  statistics_.SetText(Text::Statistics);
  last_scan_.caption.SetText(Text::LastScanOperation);
  last_errors_.caption.SetText(Text::LastDetectedErrors);
  total_errors_.caption.SetText(Text::DetectedErrorsSoFar);
  version_.SetText(TextOf(Text::Version) + L" : " + session_.product.version);
  hidden_.Relabel(session_.language_file);
}

void MainWindow::PutStatic() {
  const ScanStatistics& statistics = session_.statistics;
  const bool never = statistics.last_scan().empty();
  last_scan_.value.SetText(never ? TextOf(Text::Never) : statistics.last_scan());
  last_scan_.value.SetColor(never ? kRed : kGreen);
  ShowCount(last_errors_.value, statistics.last_errors());
  ShowCount(total_errors_.value, statistics.total_errors());
}

}  // namespace registry_cleaner
