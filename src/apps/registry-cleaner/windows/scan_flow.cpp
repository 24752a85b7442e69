// How the scan window gets from the count to the final report.
#include <algorithm>

#include "apps/registry-cleaner/windows/scan_window.h"
#include "common/hidden_cleaner.h"
#include "common/one_click.h"
#include "common/sounds.h"
#include "ui/dialogs.h"
#include "ui/list_columns.h"
#include "win/file.h"
#include "win/format.h"
#include "win/process.h"

namespace registry_cleaner {
namespace {

namespace one_click = common::one_click;
namespace pictures = art::registry_cleaner;

constexpr int kRevealedOpacity = 250;

std::wstring PrepareBackupPath() {
  // If the folder cannot be made the backup fails, and that is reported.
  win::CreateFolders(BackupFolder()).Ignore();
  return NewBackupPath(BackupFolder());
}

}  // namespace

void ScanWindow::RunScan(ScanType type, Trigger trigger) {
  if (std::exchange(busy_, true)) return;
  session_.scan_type = last_type_ = type;
  const bool finished = CountAndScan(trigger);
  if (ui::Quitting()) return;

  session_.statistics.RecordEnd(scan_->problems().size());
  if (finished) {
    CompleteScan();
    common::Play(common::Sound::kScanDone);
    ApplyAutomaticOptions(trigger);
  } else {
    ShowScanStopped();
    if (scan_->StoppedInLastCategory()) common::Play(common::Sound::kScanDone);
  }
  session_.scan_type = ScanType::kNone;
  busy_ = false;
  Progressed();
  if (std::exchange(leaving_, false)) Close();
}

bool ScanWindow::CountAndScan(Trigger trigger) {
  auto scan = std::make_unique<Scan>(session_.ignored, [this] { BetweenItems(); });
  lists_.Attach(scan->problems());
  scan_ = std::move(scan);
  fix_ = {};
  ShowProgress();
  SetTitle(TextOf(Text::Scanning) + L"...");
  Enter(Phase::kCounting);
  if (!unattended_ && !(trigger == Trigger::kSwitch && session_.switches.hide_scan)) Show();
  if (!scan_->Count()) return false;

  session_.statistics.RecordStart();
  Enter(Phase::kScanning);
  const bool finished = scan_->Run();
  if (!ui::Quitting()) ShowProgress();
  return finished;
}

void ScanWindow::BetweenItems() {
  if (pump_.Poll() && ui::Quitting()) scan_->Stop();
}

void ScanWindow::StopScan() {
  if (scan_) scan_->Stop();
}

void ScanWindow::ShowScanStopped() {
  const win::Status failure = scan_->failure();
  const std::wstring stopped = failure.ok()
                                   ? TextOf(Text::ScanStopped)
                                   : win::Format(L"{} {} = {}", TextOf(Text::ScanEndedByError),
                                                 TextOf(Text::ErrorNumber), failure.code());
  if (failure.ok()) SetTitle(stopped);
  current_key_.SetText(stopped);
  Publish(stopped, scan_->Overall());
  Enter(Phase::kStopped);
}

void ScanWindow::CompleteScan() {
  const uint64_t total = std::max<uint64_t>(scan_->Overall().total, 1);
  const Tally full{total, total};
  SetTitle(TextOf(Text::ScanFinished) + L" " + CountsText(full.Percent()));
  current_key_.SetText(unattended_ ? one_click::kDone : TextOf(Text::Done));
  status_.Show(scan_->problems().size(), /*finished=*/true);
  ShowBars(full, full);
  Enter(Phase::kFinished);
  if (unattended_ && !scan_->problems().empty()) {
    lists_.CheckAll(true);
    ShowResultsPage();
  }
  Publish(one_click::kDone, full);
}

void ScanWindow::ApplyAutomaticOptions(Trigger trigger) {
  const bool by_schedule = trigger == Trigger::kSchedule && session_.schedule.auto_repair;
  const bool shut_down = shut_down_.checked() || session_.AutoShutDown() ||
                         (by_schedule && session_.schedule.auto_turn_off);
  const bool found = !scan_->problems().empty();

  if (found && (shut_down || session_.AutoRepair() || by_schedule)) {
    lists_.CheckAll(true);
    FixCheckedProblems(PrepareBackupPath());
    ShowFinalReport();
    if (unattended_ && !shut_down) EndUnattended();
  }
  if (shut_down) {
    win::EndSession(win::SessionEnd::kShutDown).Ignore();
    ui::Quit();
  } else if (!found) {
    if (!unattended_) ui::ShowInformation(this, Text::NoErrorsFound);
    ShowFinalReport();
  }
}

void ScanWindow::ShowResultsPage() {
  Enter(Phase::kResults);
  ui::SizeListViewColumns(lists_.results());
}

void ScanWindow::FixOnRequest() {
  if (phase_ != Phase::kResults) return;
  if (unattended_) {
    FixCheckedProblems(PrepareBackupPath());
    return EndUnattended();
  }
  if (!lists_.AnyProblemChecked()) return ui::ShowError(this, Text::NoItemChecked);

  const std::wstring path = PrepareBackupPath();
  if (!shut_down_.checked() && !session_.AutoRepair()) {
    ui::ShowMessage(this, win::Format(L"{} {}\r\n<< {} >>", session_.product.application_name,
                                      TextOf(Text::WillSaveBackupTo), path));
  }
  if (ui::Quitting()) return;
  FixCheckedProblems(path);
  if (session_.AutoRepair()) ShowFinalReport();
  if (!fix_.backup) {
    ui::ShowError(this, win::Format(L"{}: {}\r\n<< {} >>\r\n{}", TextOf(Text::ErrorsFailed),
                                    fix_.failed, path, fix_.backup.Text()));
  } else if (fix_.failed > 0) {
    ui::ShowWarning(this, win::Format(L"{}: {}\r\n{}: {}", TextOf(Text::TotalErrorsFixed),
                                      fix_.fixed, TextOf(Text::ErrorsFailed), fix_.failed));
  } else {
    ui::ShowInformation(this, win::Format(L"{}  {}", fix_.fixed, TextOf(Text::ErrorsWereFixed)));
  }
}

void ScanWindow::FixCheckedProblems(const std::wstring& backup_path) {
  const ui::BusyCursor waiting;
  fix_ = registry_cleaner::FixCheckedProblems(
      scan_->problems(), [this](size_t row) { return lists_.IsChecked(row); }, backup_path,
      session_.Origin());
  current_key_.SetText({});
  // An entry that was spared, because it could not be deleted or has come back to life, is left.
  if (unattended_) {
    one_click::kRegistry.PublishOutcome(
        {.removed = fix_.fixed, .left = fix_.failed + fix_.skipped, .bytes_removed = 0});
  }
  Enter(Phase::kFixed);
  ui::SizeListViewColumns(lists_.results());
  lists_.results().Invalidate();
}

void ScanWindow::ShowFinalReport() {
  const size_t problems = scan_->problems().size();
  report_.SetTotals({scan_->scanned_items(), problems, fix_.skipped, fix_.failed, fix_.fixed,
                     problems - fix_.fixed});
  Enter(Phase::kReport);
}

void ScanWindow::Leave(bool& refuse) {
  refuse = unattended_ || busy_;
  if (unattended_) {
    one_click::ConcealCleaner(*this);
  } else if (busy_) {
    leaving_ = true;
    StopScan();
  }
}

void ScanWindow::PollCommands() {
  using Command = one_click::Channel::Command;
  // Nobody reads the exchange any more, so nothing is written to it. A fix runs within this
  // handler, so it ends first.
  if (one_click::ScanHasGone()) {
    StopScan();
    return ui::Quit(ExitCode());
  }
  switch (one_click::kRegistry.TakeCommand()) {
    case Command::kExit:
      return EndUnattended();
    case Command::kShow:
      SetOpacity(kRevealedOpacity);
      return Show();
    case Command::kNone:
      if (phase_ == Phase::kResults && one_click::kRegistry.TakeFix()) FixOnRequest();
  }
}

void ScanWindow::EndUnattended() {
  one_click::ReportWindowClosed();
  StopScan();
  ui::Quit(ExitCode());
}

// Before a fix, and after one that removed all it was given, 0. The one-click scan goes by it.
int ScanWindow::ExitCode() const {
  if (!fix_.backup) return 1;
  return fix_.failed + fix_.skipped > 0 ? one_click::kExitPartlyFixed : 0;
}

// The current text goes last: whoever reads the done marker then finds the final numbers.
void ScanWindow::Publish(const std::wstring& current, const Tally& progress) const {
  if (!unattended_) return;
  one_click::PublishRegistryProgress(progress.done, progress.total);
  one_click::PublishCount(one_click::kRegistryCount, scan_->problems().size());
  if (!current.empty()) one_click::kRegistryCurrent.Write(current);
}

}  // namespace registry_cleaner
