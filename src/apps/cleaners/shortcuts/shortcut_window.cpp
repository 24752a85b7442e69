#include "apps/cleaners/shortcuts/shortcut_window.h"

#include <algorithm>

#include "apps/cleaners/frame/statistics.h"
#include "apps/cleaners/shortcuts/shortcut_rules.h"
#include "art/cleaners.h"
#include "art/tools.h"
#include "common/language.h"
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

}  // namespace

ShortcutWindow::ShortcutWindow(Mode mode)
    : CleanerWindow({.caption = L"PC Vorlen 2014 Broken Shortcut Cleaner",
                     .size = Px(784, 604),
                     .icon = art::tools::kLinkmender,
                     .title = Text::BrokenShortcutCleaner,
                     .description = Text::ShortcutCleanerHeader,
                     .opacity = mode == Mode::kHidden ? 0 : kOpacity,
                     .in_taskbar = mode != Mode::kHidden}),
      mode_(mode),
      remote_(*this, {one_click::kShortcuts, kPollMs, kOpacityOnCommand, hidden()}),
      drives_(*this, DriveArea(), DrivePanel::Preset::kSystemDrive),
      scan_page_(*this, PageArea(), scan_, ListLook(), Text::BrokenShortcut),
      result_page_(*this, PageArea(), scan_.findings(), ListLook()),
      all_(result_page_, {.at = Px(0, 0, 72, kButtonHeight),
                          .text = Text::All,
                          .mode = controls::current::Mode::kCheckBox,
                          .value = true}),
      count_(result_page_, {.at = Px(80, 0, result_page_.client_size().cx - 80, kButtonHeight),
                            .font = ui::kHeadingFont,
                            .color = ui::kAccent,
                            .align = ui::Align::kRight,
                            .middle = true}),
      fix_(result_page_, {.at = result_page_.ButtonAt(0, ScanPage::kButtonWidth),
                          .text = Text::FixErrors,
                          .primary = true,
                          .visible = !hidden()}),
      exit_(*this, {.at = footer_.ButtonAt(hidden() ? 0 : 2 * kSmallButton),
                    .text = hidden() ? Text::Ok : Text::Exit,
                    .primary = hidden()}),
      minimize_(*this, {.at = footer_.ButtonAt(kSmallButton, kButtonHeight),
                        .picture = art::cleaners::kMinimize,
                        .tooltip = L"Minimize",
                        .visible = !hidden()}),
      close_(*this,
             {.at = footer_.ButtonAt(0, kButtonHeight), .text = L"X", .visible = !hidden()}) {
  scan_.Progress = [this] { ShowProgress(); };
  scan_.WalkEnded = statistics::AddShortcutWalk;
  remote_.Fix = [this] { RemoveAndExit(Attendance::kUnattended); };

  drives_.Next = [this] { Defer([this] { RunScan(drives_.TickedDrives()); }); };
  drives_.Cancel = [this] { Close(); };
  scan_page_.main_button().Click = [this] { scan_.TogglePause(); };
  all_.Click = [this] { result_page_.list().TickAll(all_.value()); };
  fix_.Click = [this] { RemoveAndExit(Attendance::kAttended); };
  exit_.Click = close_.Click = [this] { RequestClose(); };
  minimize_.Click = [this] { Minimize(); };

  drives_.Open();
  if (mode == Mode::kAutomatic) Shown = [this] { drives_.Next(); };
  if (hidden()) Defer([this] { RunScan(DrivesOfType(kFixedDrives | kRemovableDrives)); });
}

ui::Box ShortcutWindow::DriveArea() const {
  const SIZE size = client_size();
  return Px(0, ui::kHeaderHeight, size.cx, size.cy - ui::kHeaderHeight - kFooterHeight);
}

void ShortcutWindow::RunScan(const std::vector<std::wstring>& drives) {
  if (scan_.state() != Scan::State::kReady) return;
  drives_.SetVisible(false);
  scan_page_.SetVisible(true);
  scan_page_.main_button().Focus();
  ShortcutRules rules;
  if (!scan_.Run(rules, drives)) return;
  ShowResults();
  Publish({});
  one_click::kShortcutCurrent.Write(one_click::kDone);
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
  scan_page_.SetVisible(false);
  result_page_.SetVisible(true);
  result_page_.list().Focus();
}

void ShortcutWindow::RemoveAndExit(Attendance attendance) {
  if (result_page_.removing()) return;
  if (const auto ticked = std::ranges::count_if(scan_.findings(), &Finding::ticked)) {
    Remover remover({.recycle = true});
    result_page_.Remove(remover, ticked, Field::kFolder);
    if (attendance == Attendance::kAttended && !closed()) result_page_.ReportLeftovers(remover);
  }
  remote_.Exit();
}

}  // namespace cleaners
