#include "apps/cleaners/junk/hidden_junk_window.h"

#include <algorithm>

#include "apps/cleaners/frame/scan_page.h"
#include "apps/cleaners/frame/statistics.h"
#include "apps/cleaners/junk/junk_rules.h"
#include "art/cleaners.h"
#include "art/tools.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/format.h"
#include "win/seam.h"

namespace cleaners {
namespace {

namespace one_click = common::one_click;
using common::Text;
using ui::kButtonHeight;
using ui::Px;

constexpr int kOpacity = 247;
constexpr int kOpacityOnCommand = 250;
constexpr int kPollMs = 100;
constexpr int kLineHeight = 16;

FindingList::Look ListLook() {
  return {.columns = {{Field::kSize, Text::Size, 112},
                      {Field::kName, Text::ResultFileName, 140},
                      {Field::kFolder, Text::ResultPath},
                      {Field::kModified, L"Date", 144}},
          .icon = art::cleaners::kJunkFile};
}

}  // namespace

HiddenJunkWindow::Detail::Detail(ui::Container& panel, int top, const ui::Caption& title)
    : caption(panel,
              {.at = SummaryPanel::Line(top, kLineHeight), .text = title, .color = ui::kMutedInk}),
      value(panel, {.at = SummaryPanel::Line(top + kLineHeight + 2, kLineHeight),
                    .font = ui::kBoldFont,
                    .overflow = ui::Overflow::kEllipsis}) {}

HiddenJunkWindow::HiddenJunkWindow()
    : CleanerWindow({.caption = L"junkwipe",
                     .size = Px(877, 654),
                     .icon = art::tools::kJunkwipe,
                     .title = Text::JunkwipeTitle,
                     .description = Text::JunkwipeDescription,
                     .opacity = kOpacity}),
      remote_(*this, {one_click::kJunk, kPollMs, kOpacityOnCommand, true}),
      summary_(*this, Text::FileInformation),
      name_(summary_, 44, TextOf(Text::FileName) + L":"),
      created_(summary_, 92, Text::CreatedLabel),
      size_(summary_, 140, TextOf(Text::Size) + L":"),
      result_page_(*this, kJunkPageArea, scan_.findings(), ListLook()),
      all_(result_page_, AllToggleLook(result_page_.RowAt(0, 72), Text::All)),
      status_(result_page_, {.at = result_page_.RowAt(88, result_page_.client_size().cx - 88),
                             .color = ui::kMutedInk,
                             .middle = true,
                             .overflow = ui::Overflow::kPathEllipsis}),
      ok_(*this, {.at = footer_.ButtonAt(0), .text = Text::Ok, .look = SkinLook()}) {
  one_click::kJunkToRemove.Remove();
  one_click::kJunkHandled.Remove();
  result_page_.SetVisible(true);
  scan_.Progress = [this] { ShowProgress(); };
  remote_.Fix = [this] { RemoveAndExit(); };
  result_page_.list().SelectionChanged = [this] { ShowDetails(); };
  all_.Click = [this] { result_page_.list().TickAll(all_.value()); };
  ok_.Click = [this] { RequestClose(); };
  Defer([this] { RunScan(); });
}

void HiddenJunkWindow::RunScan() {
  const OptionLists options(Cleaner::kJunk);
  const std::wstring trouble = options.Trouble();
  if (trouble.empty() && options.CanScan()) {
    JunkRules rules(options, {.ticked = true});
    if (!scan_.Run(rules, AllLocalDrives())) return;
    statistics::AddJunkScan(scan_.found());
    result_page_.list().Select(0);
  }
  PublishTotals();
  one_click::kJunkCurrent.Write(one_click::kDone);
  if (!trouble.empty()) ui::ShowError(this, trouble);
  if (!options.CanScan()) ui::ShowError(this, Text::NoFileTypeChecked);
}

void HiddenJunkWindow::ShowProgress() {
  summary_.Show(scan_);
  scan_.running() ? result_page_.list().UpdateNowAndThen() : result_page_.list().Update();
  status_.SetText(ScanStatusText(scan_));
  if (scan_.found() != published_count_) PublishTotals();
  if (scan_.running() && scan_.current_folder() != published_folder_) {
    published_folder_ = scan_.current_folder();
    one_click::kJunkCurrent.Write(published_folder_);
  }
}

void HiddenJunkWindow::PublishTotals() {
  published_count_ = scan_.found();
  one_click::kJunkMegabytes.Write(one_click::MegabytesText(scan_.bytes()));
  one_click::PublishCount(one_click::kJunkCount, published_count_);
}

void HiddenJunkWindow::ShowDetails() {
  const Finding* finding = result_page_.list().highlighted();
  if (!finding) return;
  name_.value.SetText(FieldText(*finding, Field::kName));
  created_.value.SetText(FieldText(*finding, Field::kModified));
  size_.value.SetText(FieldText(*finding, Field::kSize));
}

void HiddenJunkWindow::RemoveAndExit() {
  const auto counter = [] {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
  };
  const int64_t began = counter();
  Remover remover({.spare_open_file = true});
  const uint64_t ticked = std::ranges::count_if(scan_.findings(), &Finding::ticked);
  // The one-click scan waits for the count to reach the total, so the ticks must not change now.
  result_page_.SetEnabled(false);
  const auto publish = [&] { one_click::PublishCount(one_click::kJunkHandled, remover.handled()); };
  if (!scan_.findings().empty()) {
    one_click::PublishCount(one_click::kJunkToRemove, ticked);
    publish();
  }
  result_page_.RemovalProgress = publish;
  result_page_.Remove(remover, ticked, Field::kName);
  // What the user unticked stays, as do rows that a cut-short removal never reached.
  const one_click::FixOutcome outcome = {remover.removed(), scan_.found() - remover.removed(),
                                         remover.bytes_removed()};
  one_click::kJunk.PublishOutcome(outcome);
  win::seam::Record(win::seam::kFixTimes, win::Format(L"{} {}", began, counter()));
  if (!outcome.IsWhole()) ui::Quit(one_click::kExitPartlyFixed);
  Close();
}

}  // namespace cleaners
