#include "apps/one-click/windows/main_window.h"

#include <algorithm>

#include "apps/one-click/windows/processing_window.h"
#include "common/alert_sound.h"
#include "common/suite.h"
#include "win/format.h"

namespace quickaudit {
namespace {

constexpr int kDimmedOpacity = 140;
constexpr int kComeBackPercent = 99;
// Nobody reads twenty paths a second, and fetching and painting them takes time from the cleaners.
// While the scan runs, the ticks in between only look for its end, which is what the user waits for
// and mostly costs a single value.
constexpr int kReportMs = 200;
// Only a minimised window has to come back promptly.
constexpr int kMinimizedWatchMs = 30;

// Stop Scan while the scan runs, Cancel once it is over, and Exit when every scan was skipped or
// a fix is over, whatever came of it.
Text StopText(Phase phase, bool fixed_once) {
  if (phase == Phase::kScanning) return Text::OneClickStopScan;
  if (phase == Phase::kAllSkipped || fixed_once) return Text::Exit;
  return Text::Cancel;
}

}  // namespace

MainWindow::MainWindow(Audit& audit)
    : Form({.caption = win::Format(L"{} - {}", common::kSuiteName, TextOf(Text::OneClickTitle)),
            .size = {12915, 10110},
            .frame_included = true,
            .position = ui::Position::kCenterScreen}),
      audit_(audit) {
  for (const Category category : kCategories) {
    rows_[category].ButtonClick = [this, category] { UseRow(category); };
  }
  summary_.Fix = [this](const Selection& chosen) { Fix(chosen); };
  auto_repair_.Click = [this] { exchange::kAutoFix.Write(auto_repair_.checked() ? L"1" : L"0"); };
  minimize_.Click = [this] { StepAside(ShowAs::kActive); };
  stop_.Click = [this] { Close(); };
  KeyPreview = [this](ui::Key& key) {
    if (key.code == VK_ESCAPE) key.handled = summary_.CloseSelection();
  };
  poll_.Tick = [this] { Poll(); };
  Minimized = [this] { window_state_watch_.SetInterval(kMinimizedWatchMs); };
  window_state_watch_.Tick = [this] { WatchWindowState(); };
  // There a stray key neither skips a row nor asks for a shutdown.
  banner_.Focus();
  Update();
}

int MainWindow::RowHeight() const {
  const int page_bottom = client_size().cy - ui::kFooterHeight - ui::kGap;
  return std::min(RowView::kHeight, (page_bottom - kPageTop - (kRows - 1) * ui::kGap) / kRows);
}

std::deque<RowView> MainWindow::MakeRows() {
  std::deque<RowView> rows;
  for (const Category category : kCategories) {
    const int top = kPageTop + category * (RowHeight() + ui::kGap);
    rows.emplace_back(*this, category, Px(ui::kMargin, top, RowView::kWidth, RowHeight()));
  }
  return rows;
}

void MainWindow::Poll() {
  const ULONGLONG now = GetTickCount64();
  const bool scanning = audit_.phase() == Phase::kScanning;
  if (scanning && now < next_report_ && !audit_.IsScanEndReported()) return;
  next_report_ = now + kReportMs;
  const Phase before = audit_.phase();
  audit_.Poll();
  // What is left to read, if anything, is the privacy count.
  if (audit_.phase() != Phase::kScanning) poll_.SetInterval(kReportMs);
  poll_.SetRunning(audit_.ExpectsReports());
  Update();
  if (audit_.percent() >= kComeBackPercent && !std::exchange(came_back_by_itself_, true) &&
      (aside() || minimized())) {
    BringBack();
  }
  if (before == Phase::kScanning && audit_.phase() == Phase::kReady) AnnounceResults();
}

void MainWindow::Update() {
  banner_.Update();
  for (RowView& row : rows_) row.Show(audit_);
  summary_.Update();
  stop_.SetText(StopText(audit_.phase(), fixed_once_));
  if (aside()) small_window_->Update(audit_);
  if (audit_.phase() == Phase::kScanning) {
    TaskBarList.SetProgressValue(audit_.percent().value_or(0), 100);
  } else {
    TaskBarList.Clear();
  }
}

void MainWindow::AnnounceResults() {
  summary_.FocusFixNow();
  // The sound holds the thread up, so the results are painted first.
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  common::PlayAlertSound();
  if (!auto_repair_.checked()) return;
  if (aside() || minimized()) BringBack();
  Fix({kCategories.begin(), kCategories.end()});
}

void MainWindow::UseRow(Category category) {
  if (rows_[category].offers_skip()) {
    audit_.Skip(category);
  } else if (audit_.HasDetails(category)) {
    // Only the program in front may hand the focus on.
    AllowSetForegroundWindow(ASFW_ANY);
    exchange::kWindowState.Write(exchange::kWindowMinimized);
    audit_.ShowDetails(category);
    Minimize();
  }
  Update();
}

void MainWindow::Fix(const Selection& chosen) {
  // The privacy cleaner may have to ask about a browser, and the fix waits for the answer.
  AllowSetForegroundWindow(ASFW_ANY);
  audit_.BeginFix(chosen);
  Update();
  RegVorlen_ProcessingForm processing(audit_, auto_repair_.checked());
  processing.FixOver = [this] {
    audit_.EndFix();
    fixed_once_ = true;
    SetOpacity(kOpacity);
    Update();
    if (audit_.phase() == Phase::kFixed) ShowStatistics();
  };
  SetOpacity(kDimmedOpacity);
  processing.ShowModal(this);
  if (!closed()) audit_.RunBoosterFix();
}

void MainWindow::ShowStatistics() {
  stop_.Focus();
  for (RowView& row : rows_) row.SetVisible(false);
  statistics_.Show(audit_, Statistics::Load());
}

void MainWindow::StepAside(ShowAs small_window) {
  SetOpacity(0);
  Minimize();
  small_window_ = std::make_unique<scan_Process>();
  small_window_->BringBack = [this] { BringBack(); };
  small_window_->Update(audit_);
  small_window_->Show(small_window);
}

void MainWindow::BringBack() {
  if (small_window_) small_window_->Close();
  SetOpacity(kOpacity);
  Show();
}

// A cleaner's window has gone away.
void MainWindow::WatchWindowState() {
  window_state_watch_.SetInterval(minimized() ? kMinimizedWatchMs : kIdleWatchMs);
  if (!exchange::kWindowState.Is(exchange::kWindowRestore)) return;
  exchange::kWindowState.Write(exchange::kWindowRestored);
  if (minimized() && !aside()) Show();
  Update();
}

std::optional<LRESULT> MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Restored from its taskbar button, the window would still be transparent.
  if (message == WM_SIZE && wparam == SIZE_RESTORED && aside()) Defer([this] { BringBack(); });
  return Form::OnMessage(message, wparam, lparam);
}

}  // namespace quickaudit
