#include "apps/cleaners/junk/junk_window.h"

#include <utility>

#include "apps/cleaners/frame/statistics.h"
#include "apps/cleaners/junk/junk_rules.h"
#include "art/cleaners.h"
#include "art/tools.h"
#include "common/share_window.h"
#include "common/suite.h"
#include "ui/dialogs.h"

namespace cleaners {
namespace {

using common::Text;
using ui::kMargin;
using ui::Px;

constexpr int kWidth = 877;
constexpr int kHeight = 654;
constexpr int kOpacity = 247;

FindingList::Look LiveLook() {
  return {.columns = {{Field::kName, Text::FileName, 200},
                      {Field::kSize, Text::SizeInBytes, 96},
                      {Field::kFolder, Text::Path}},
          .icon = art::cleaners::kJunkFile};
}

// 1500, 3000 and 6000 twips: wider than the list, which then scrolls.
FindingList::Look ResultLook() {
  return {.columns = {{Field::kSize, Text::Size, 100},
                      {Field::kName, Text::ResultFileName, 200},
                      {Field::kFolder, Text::ResultPath, 400}},
          .icon = art::cleaners::kJunkFile};
}

}  // namespace

JunkWindow::JunkWindow(bool automatic)
    : CleanerWindow({.caption = L"junkwipe",
                     .size = Px(kWidth, kHeight),
                     .icon = art::tools::kJunkwipe,
                     .title = L"junkwipe",
                     .description = Text::JunkwipeDescription,
                     .opacity = kOpacity}),
      automatic_(automatic),
      drives_(*this, Px(0, ui::kHeaderHeight, kWidth, kHeight - ui::kHeaderHeight),
              DrivePanel::Preset::kAllDrives, kFooterHeight),
      tasks_(*this),
      status_page_(*this, kJunkPageArea, L"junkwipe", Text::CleanerStatusDescription),
      scan_page_(*this, kJunkPageArea, scan_, LiveLook(), Text::JunkFiles, 1),
      // At the right of the counters' band.
      help_(scan_page_,
            {.at = {scan_page_.StripArea().right() - ui::ToTwips(44),
                    scan_page_.StripArea().top + ui::ToTwips(14), ui::ToTwips(32), ui::ToTwips(32)},
             .picture = art::cleaners::kHelp,
             .name = L"Help",
             .tooltip = L"Help",
             .cursor = IDC_HAND}),
      // The picture's place has room for the ring round its glyph.
      help_stop_(scan_page_, {.at = help_.bounds(), .text = L"Help"}),
      next_(scan_page_,
            {.at = scan_page_.ButtonAt(0), .text = Text::CleanerNext, .look = SkinLook()}),
      result_page_(*this, kJunkPageArea, scan_.findings(), ResultLook()),
      all_(result_page_, {.at = result_page_.RowAt(6, 160), .text = Text::All}),
      delete_(result_page_, OlderLook(result_page_.ButtonAt(104, 160), Text::DeleteSelectedFiles)),
      finish_(
          result_page_,
          {.at = result_page_.ButtonAt(0, 96), .text = Text::CleanerFinish, .look = SkinLook()}),
      settings_page_(*this, kJunkPageArea, options_),
      choice_page_(*this, kJunkPageArea),
      about_page_(*this, kJunkPageArea, art::tools::kJunkwipe, Text::JunkwipeTitle),
      like_(*this,
            {.picture_at = Px(kMargin, kHeight - 35, 24, 24),
             .text_at = Px(kMargin + 30, kHeight - 30, 160, 16),
             .picture = art::cleaners::kLike,
             .font = ui::kBoldFont,
             .auto_size = true},
            common::kTranslucentShare) {
  ConnectNavigation();
  ConnectScanning();
  ShowPage(nullptr);
  if (automatic) Shown = [this] { ScanTickedDrives(); };
}

void JunkWindow::ConnectNavigation() {
  drives_.Cancel = [this] { Close(); };
  drives_.Next = [this] {
    ShowPage(page_ ? page_ : &status_page_);
    if (page_ == &scan_page_) scan_page_.main_button().Focus();
  };
  tasks_.Options = [this] {
    tasks_.ClearCounts();
    settings_page_.Update();
    ShowPage(&settings_page_);
  };
  settings_page_.Ok = [this] { DiscardResults(); };
  status_page_.About = [this] { ShowPage(&about_page_); };
  about_page_.Ok = [this] { ShowPage(&status_page_); };
  about_page_.ChooseScan = [this] { ShowPage(&choice_page_); };
  help_.Click = help_stop_.Click = [] { common::OpenHelp(); };
}

void JunkWindow::ConnectScanning() {
  tasks_.StartScan = status_page_.StartScan = [this] { ScanTickedDrives(); };
  choice_page_.FullScan = [this] {
    options_.TickAllForFullScan();
    full_scan_ = true;
    PrepareScan(AllLocalDrives());
  };
  choice_page_.FastScan = [this] {
    options_.Load();
    PrepareScan(AllLocalDrives());
  };
  choice_page_.CustomScan = [this] {
    const auto folder = ui::ChooseFolder(this, L"Select Directory");
    if (folder && !folder->empty()) PrepareScan(Roots{*folder});
  };
  scan_.Progress = [this] { ShowProgress(); };
  scan_page_.main_button().Click = [this] { PressMainButton(); };
  next_.Click = [this] { ShowResults(); };
  all_.Click = [this] { result_page_.list().TickAll(all_.checked()); };
  delete_.Click = [this] { RemoveTicked(); };
  finish_.Click = [this] { Finish(); };
}

void JunkWindow::ShowPage(ui::Panel* page) {
  if (page_ && page_ != page) page_->SetVisible(false);
  tasks_.SetVisible(page);
  like_.SetVisible(page);
  if (!page) return drives_.Open();
  page_ = page;
  page->SetVisible(true);
  drives_.SetVisible(false);
}

void JunkWindow::PrepareScan(std::optional<Roots> roots) {
  chosen_roots_ = std::move(roots);
  scan_.Clear();
  result_page_.list().Update();
  ShowPage(&scan_page_);
  scan_page_.main_button().Focus();
}

void JunkWindow::ScanTickedDrives() {
  if (scan_.running() || result_page_.removing()) return;
  options_.Load();
  chosen_roots_.reset();
  // The results of an earlier scan stay until the user has agreed to discard them.
  if (scan_.state() == Scan::State::kReady) PrepareScan(std::nullopt);
  PressMainButton();
}

void JunkWindow::PressMainButton() {
  if (scan_.running()) {
    scan_.TogglePause();
  } else if (scan_.state() == Scan::State::kFinished) {
    if (!AskForNewScan()) return;
    result_page_.list().Update();
    ShowPage(&scan_page_);
    ShowPage(nullptr);
  } else if (const std::wstring trouble = options_.Trouble(); !trouble.empty()) {
    ui::ShowError(this, trouble);
  } else if (!options_.CanScan()) {
    ui::ShowError(this, Text::NoFileTypeChecked);
  } else {
    // The button's click must end before the scan begins, since it is also the one that pauses.
    Defer([this] { RunScan(); });
  }
}

void JunkWindow::RunScan() {
  if (scan_.state() != Scan::State::kReady) return;
  const Roots roots = std::exchange(chosen_roots_, {}).value_or(drives_.TickedDrives());
  if (roots.empty()) return;
  all_.SetChecked(false);
  JunkRules rules(options_, {.zero_size_files = settings_page_.zero_size_files()});
  const bool complete = scan_.Run(rules, roots);
  if (closed()) return;
  statistics::AddJunkScan(scan_.found());
  status_page_.Update();
  if (!automatic_ || !complete) return;
  ShowResults();
  result_page_.list().TickAll(true);
  RemoveTicked();
}

void JunkWindow::ShowProgress() {
  tasks_.Update(scan_);
  scan_page_.Update();
  next_.SetEnabled(scan_.state() != Scan::State::kWalking);
}

void JunkWindow::ShowResults() {
  scan_.Cancel();
  result_page_.ClearProgress();
  result_page_.list().Update();
  ShowPage(&result_page_);
  result_page_.list().Focus();
}

void JunkWindow::RemoveTicked() {
  if (result_page_.removing()) return;
  tasks_.EnableTasks(false);
  Remover remover({.recycle = settings_page_.recycle(),
                   .warn_if_not_recyclable = !automatic_,
                   .owner = hwnd()});
  if (settings_page_.confirm_each_file()) remover.Confirm = AskAboutEach(*this);
  remover.ConfirmDestroy = AskToDestroy(*this);
  const size_t rows = scan_.findings().size();
  const bool complete =
      rows > 0 && (automatic_ || ui::AskYesNo(this, Text::DeleteSelectedFilesQuestion, kConfirm)) &&
      result_page_.Remove(remover, rows, Field::kName);
  if (closed()) return;

  if (complete) ShowPage(&status_page_);
  result_page_.ReportLeftovers(remover);
  if (automatic_) return Close();
  if (!complete) return;
  if (remover.not_removed() == 0) ui::ShowInformation(this, Text::RemovalComplete);
  Finish();
}

void JunkWindow::DiscardResults() {
  scan_.findings().clear();
  result_page_.list().Update();
  ShowPage(&status_page_);
  tasks_.EnableTasks(true);
}

void JunkWindow::Finish() {
  if (result_page_.removing()) return;
  DiscardResults();
  tasks_.ClearCounts();
  if (std::exchange(full_scan_, false)) choice_page_.GoOnToPrivacyCleaner();
}

}  // namespace cleaners
