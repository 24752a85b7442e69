#include "apps/cleaners/shortcuts/shortcut_window.h"

#include <algorithm>

#include "apps/cleaners/frame/statistics.h"
#include "apps/cleaners/shortcuts/shortcut_rules.h"
#include "art/cleaners.h"
#include "art/tools.h"
#include "common/language.h"
#include "common/suite.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/format.h"

namespace cleaners {
namespace {

namespace one_click = common::one_click;
using common::Text;
using ui::kButtonHeight;
using ui::kGap;
using ui::Px;

constexpr int kOpacity = 248;
constexpr int kOpacityOnCommand = 240;
constexpr int kPollMs = 200;
constexpr int kSmallButton = kButtonHeight + kGap;

FindingList::Look ListLook() {
  return {.columns = {{Field::kName, Text::FileName, 190},
                      {Field::kTarget, Text::Target},
                      {Field::kFolder, Text::Path}},
          .icon = art::cleaners::kShortcut};
}

bool FontIsInstalled(const wchar_t* face) {
  LOGFONTW wanted = {.lfCharSet = DEFAULT_CHARSET};
  wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// Webdings draws "0" as the minimise glyph. Marlett, which draws the same there, stands in where
// Webdings is missing, as under Wine.
OlderButton::Args MinimizeButton(ui::Box at) {
  OlderButton::Args minimize = OlderLook(at, L"0");
  minimize.font = {.face = FontIsInstalled(L"Webdings") ? L"Webdings" : L"Marlett",
                   .points = 9.75f};
  minimize.tooltip = L"Minimize";
  return minimize;
}

}  // namespace

ShortcutWindow::ShortcutWindow(Mode mode)
    : CleanerWindow({.caption = L"PC Vorlen 2014 Broken Shortcut Cleaner",
                     .size = {11850, 9495},
                     .frame_included = true,
                     .icon = art::tools::kLinkmender,
                     .title = Text::BrokenShortcutCleaner,
                     .description = Text::ShortcutCleanerHeader,
                     .opacity = mode == Mode::kHidden ? 0 : kOpacity}),
      mode_(mode),
      remote_(*this, {one_click::kShortcuts, kPollMs, kOpacityOnCommand, hidden()}),
      drives_(*this, DriveArea(), DrivePanel::Preset::kSystemDrive),
      scan_page_(*this, PageArea(), scan_, ListLook(), Text::BrokenShortcut),
      result_page_(*this, PageArea(), scan_.findings(), ListLook()),
      all_(result_page_, AllToggleLook(result_page_.RowAt(0, 72), Text::All)),
      count_(result_page_, {.at = result_page_.RowAt(80, result_page_.client_size().cx - 80),
                            .font = ui::kHeadingFont,
                            .color = ui::kAccent,
                            .align = ui::Align::kRight,
                            .middle = true}),
      fix_(result_page_,
           [&] {
             OlderButton::Args fix =
                 OlderLook(result_page_.ButtonAt(0, ScanPage::kButtonWidth), Text::FixErrors);
             fix.visible = !hidden();
             return fix;
           }()),
      // The quiet build's OK stands where Exit stands.
      exit_(*this, OlderLook(footer_.ButtonAt(2 * kSmallButton), hidden() ? Text::Ok : Text::Exit)),
      minimize_(*this, MinimizeButton(footer_.ButtonAt(kSmallButton, kButtonHeight))),
      close_(*this, OlderLook(footer_.ButtonAt(0, kButtonHeight), L"X")),
      side_bar_(*this, footer_) {
  // An owned window has no taskbar button, and keeps the title bar that a tool window would lose.
  if (hidden()) SetOwner(&taskbar_owner_);
  scan_.Progress = [this] { ShowProgress(); };
  scan_.WalkEnded = statistics::AddShortcutWalk;
  remote_.Fix = [this] { RemoveAndExit(Attendance::kOrdered); };

  drives_.Next = [this] {
    if (scan_.running()) return;
    options_.Load();
    PrepareScan(hidden() ? AllLocalDrives() : drives_.TickedDrives());
    PressMainButton();
  };
  drives_.Cancel = [this] { Close(); };
  scan_page_.main_button().Click = [this] { PressMainButton(); };
  all_.Click = [this] { result_page_.list().TickAll(all_.value()); };
  fix_.Click = [this] { RemoveAndExit(Attendance::kAttended); };
  exit_.Click = close_.Click = [this] { RequestClose(); };
  minimize_.Click = [this] { Minimize(); };

  side_bar_.Chosen = [this](SideBar::Place place) { Open(place); };

  drives_.Open();
  if (mode == Mode::kAutomatic) Shown = [this] { drives_.Next(); };
  if (hidden()) drives_.Next();
}

ui::Box ShortcutWindow::DriveArea() const {
  constexpr int kTop = 1100;
  const SIZE size = client_size();
  return {0, kTop, ui::ToTwips(size.cx), ui::ToTwips(size.cy - kFooterHeight) - kTop};
}

void ShortcutWindow::ShowPage(ui::Panel& page) {
  if (page_ != &page) page_->SetVisible(false);
  page_ = &page;
  page.SetVisible(true);
}

void ShortcutWindow::Open(SideBar::Place place) {
  using enum SideBar::Place;
  if (place == kExit) return Leave();
  if (place == kHelp) return common::OpenHelp();
  if (scan_.running()) return;
  switch (place) {
    case kWelcome:
      return ShowPage(side_pages().welcome);
    case kStatus:
      side_pages().status.Update();
      return ShowPage(side_pages().status);
    case kSettings:
      side_pages().settings.Update();
      return ShowPage(side_pages().settings);
    case kScanChoice:
      return ShowPage(side_pages().choice);
    case kAbout:
      return ShowPage(side_pages().about);
    case kResults:
      if (scan_.findings().empty()) return ui::ShowInformation(this, Text::NoResultsToShow);
      return ShowPage(result_page_);
    default:
      return ShowPage(scan_page_);
  }
}

SidePages& ShortcutWindow::side_pages() {
  using enum SideBar::Place;
  if (side_pages_) return *side_pages_;
  SidePages& pages = side_pages_.emplace(*this, PageArea(), options_);
  pages.welcome.Next = pages.status.StartScan = [this] { ShowPage(drives_); };
  pages.welcome.Exit = [this] { RequestClose(); };
  pages.status.About = [this] { Open(kAbout); };
  pages.about.Ok = [this] { Open(kStatus); };
  pages.about.ChooseScan = [this] { Open(kScanChoice); };
  pages.settings.Ok = [this] {
    scan_.Reset();
    Open(kStatus);
  };
  pages.choice.FullScan = [this] {
    full_scan_ = true;
    PrepareScan(AllLocalDrives());
  };
  pages.choice.FastScan = [this] {
    options_.Load();
    PrepareScan(AllLocalDrives());
  };
  pages.choice.CustomScan = [this] {
    const auto folder = ui::ChooseFolder(this, L"Select Directory");
    if (folder && !folder->empty()) PrepareScan({*folder});
  };
  return pages;
}

void ShortcutWindow::Leave() {
  if (scan_.running() && !ui::AskYesNo(this, Text::LeaveDuringScanQuestion, {}, MB_ICONERROR)) {
    return;
  }
  if (full_scan_ && !scan_.running()) side_pages().choice.GoOnToPrivacyCleaner();
  RequestClose();
}

void ShortcutWindow::PrepareScan(std::vector<std::wstring> roots) {
  roots_ = std::move(roots);
  scan_.Reset();
  result_page_.list().Update();
  ShowPage(scan_page_);
  if (!hidden()) scan_page_.main_button().Focus();
}

void ShortcutWindow::PressMainButton() {
  if (scan_.running()) {
    scan_.TogglePause();
  } else if (scan_.state() == Scan::State::kReady && !roots_.empty()) {
    // The button's click must end before the scan begins, since it is also the one that pauses.
    Defer([this] { RunScan(); });
  } else if (scan_.state() == Scan::State::kReady || AskForNewScan()) {
    ShowPage(drives_);
  }
}

void ShortcutWindow::RunScan() {
  if (scan_.state() != Scan::State::kReady) return;
  // Without the exceptions, the scan would take what it is to spare.
  const std::wstring trouble = options_.exceptions.trouble();
  ShortcutRules rules(options_.exceptions);
  if (trouble.empty() && !scan_.Run(rules, roots_)) return;
  ShowResults();
  Publish({});
  one_click::kShortcutCurrent.Write(one_click::kDone);
  if (!trouble.empty()) ui::ShowError(this, trouble);
  if (mode_ == Mode::kAutomatic) RemoveAndExit(Attendance::kUnattended);
}

void ShortcutWindow::ShowProgress() {
  scan_page_.Update();
  if (scan_.running() && scan_.current_folder() != published_) Publish(scan_.current_folder());
}

void ShortcutWindow::Publish(const std::wstring& current) {
  published_ = current;
  one_click::kShortcutCurrent.Write(current);
  one_click::PublishCount(one_click::kShortcutCount, scan_.found());
}

void ShortcutWindow::ShowResults() {
  // Rows get their ticks only now, so a "FIX" that comes during the scan removes nothing.
  result_page_.list().TickAll(true);
  result_page_.list().Update();
  count_.SetText(win::Format(L"{} :  {}", TextOf(Text::BrokenShortcut), scan_.found()));
  ShowPage(result_page_);
  result_page_.list().Focus();
}

void ShortcutWindow::RemoveAndExit(Attendance attendance) {
  if (result_page_.removing()) return;
  // What the user unticked stays, as do rows that a cut-short removal never reached.
  one_click::FixOutcome outcome = {.left = scan_.found()};
  if (const uint64_t ticked = std::ranges::count_if(scan_.findings(), &Finding::ticked)) {
    // Without the warning the shell destroys what it cannot recycle, unasked.
    Remover remover({.recycle = !side_pages_ || side_pages_->settings.recycle(),
                     .warn_if_not_recyclable = attendance == Attendance::kAttended,
                     .owner = hwnd()});
    if (side_pages_ && side_pages_->settings.confirm_each_file())
      remover.Confirm = AskAboutEach(*this);
    remover.ConfirmDestroy = AskToDestroy(*this);
    side_bar_.SetEnabled(false);
    result_page_.Remove(remover, ticked, Field::kFolder);
    if (attendance == Attendance::kAttended && !closed()) result_page_.ReportLeftovers(remover);
    outcome = {remover.removed(), scan_.found() - remover.removed(), remover.bytes_removed()};
  }
  if (attendance == Attendance::kOrdered) {
    one_click::kShortcuts.PublishOutcome(outcome);
    if (!outcome.IsWhole()) ui::Quit(one_click::kExitPartlyFixed);
  }
  remote_.Exit();
}

}  // namespace cleaners
