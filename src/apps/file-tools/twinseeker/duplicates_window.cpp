#include "apps/file-tools/twinseeker/duplicates_window.h"

#include "apps/file-tools/engine/duplicates.h"
#include "apps/file-tools/widgets/file_commands.h"
#include "common/language.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/exists.h"
#include "win/format.h"

namespace file_tools {
namespace {

using common::Text;
using ui::kMargin;
using ui::Px;

// Pixels.
constexpr int kWidth = 1040;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kStatusColumnWidth = 200;
constexpr int kExplanationTop = ToolBand::kHeight + 12;
constexpr ui::Box kResults = Px(kMargin, kExplanationTop + 26, kInnerWidth, 358);
// Holds the notice and later the actions. While it holds neither, the list takes its room.
constexpr ui::Box kStrip = Px(kMargin, 468, kInnerWidth, 40);

constexpr wchar_t kWhySpared[] =
    L"\n\nNo file is removed or replaced that may be the only copy: one that has changed since "
    L"the comparison, or the last one of its group. Nor is one that is no longer the file that was "
    L"compared. Left alone:";
constexpr wchar_t kWhyMissing[] = L"\n\nThese were no longer there:";
constexpr wchar_t kWhyTakenInStead[] =
    L"\n\nAnother file of this name went to the {} in its stead; the listed file stayed:";

std::vector<ResultList::Column> ResultColumns() {
  return {{Field::kName, {Text::Name, ui::ToTwips(200)}},
          {Field::kSize, {Text::Size, ui::ToTwips(76), ui::Align::kRight}},
          {Field::kFolder, {Text::InFolder}},
          {Field::kModified, {Text::LastDateModified, ui::ToTwips(152)}},
          {Field::kDigest, {Text::Hash, ui::ToTwips(246)}},
          {Field::kType, {Text::Type, ui::ToTwips(50)}}};
}

ui::Label::Args StatusCell(int column, const ui::Font& font = {}) {
  return {.at = Px(kMargin + column * kStatusColumnWidth, 518, kStatusColumnWidth, 16),
          .font = font,
          .overflow = ui::Overflow::kEllipsis};
}

ui::Box ActionButton(int from_right) {
  constexpr int kButtonWidth = 144;
  return Px(kInnerWidth - (from_right + 1) * (kButtonWidth + ui::kGap), 4, kButtonWidth, 32);
}

std::wstring Counted(Text what, uint64_t count) {
  return win::Format(L"{}: {}", TextOf(what), count);
}

}  // namespace

DuplicatesWindow::DuplicatesWindow(std::vector<std::wstring> locations, Query query)
    : Form({.caption = Text::TwinseekerWindowTitle, .size = Px(kWidth, 616)}),
      locations_(std::move(locations)),
      query_(std::move(query)),
      band_(*this, Text::TwinseekerWindowTitle),
      explanation_(*this, {.at = Px(kMargin, kExplanationTop, kInnerWidth, 18),
                           .text = Text::LookingForDuplicates}),
      footer_(*this),
      results_(*this, {.at = kResults, .columns = ResultColumns(), .duplicates = true}),
      phase_(*this, kStrip, Text::ScanningFiles),
      actions_(*this, {.at = kStrip, .back = ui::kAccentPale, .visible = false}),
      actions_title_(actions_, {.at = Px(10, 0, 520, 40),
                                .text = Text::MoveSelectedDuplicates,
                                .font = ui::kBoldFont,
                                .color = ui::kAccentDark,
                                .middle = true}),
      to_folder_(actions_, ActionButton(2), Text::ToFolder),
      to_recycle_bin_(actions_, ActionButton(1), Text::ToRecycleBin),
      delete_(actions_, ActionButton(0), Text::DeletePermanently),
      files_searched_(*this, StatusCell(0)),
      files_found_(*this, StatusCell(1)),
      duplicate_count_(*this, StatusCell(2, ui::kBoldFont)),
      current_folder_(*this, {.at = Px(kMargin, 538, kInnerWidth, 16),
                              .color = ui::kMutedInk,
                              .overflow = ui::Overflow::kPathEllipsis}),
      elapsed_(*this, StatusCell(3)),
      remaining_(*this, StatusCell(4)),
      bar_(*this, {.at = Px(kMargin, 581, 592, 18),
                   .look = {.theme = 10,
                            .text_style = 0,
                            .custom_color1 = ui::kAccent,
                            .custom_color2 = ui::kRuleGray},
                   .value = 0,
                   .visible = false}),
      // Beyond the window's edge: only its access key and Tab reach it.
      stop_(*this, Px(kWidth + kMargin, 0, 105, 32), L"&Stop"),
      cancel_(*this, footer_.ButtonAt(113, 105), Text::Cancel),
      next_(*this, footer_.ButtonAt(0, 105), Text::Next, ui::kAccent, {.enabled = false}),
      status_timer_(*this, {.interval_ms = kStatusIntervalMs, .running = true}) {
  ShowStatus();
  results_.FileActivated = [](const Finding& file) {
    OpenPath(win::Exists(file.path()) ? file.path() : *file.folder);
  };
  results_.FileMenu = [this](const Finding& file, POINT at) { ShowFileMenu(file, at); };
  phase_.Dismissed = [this] { SetBottom(results_, kStrip.bottom()); };
  to_folder_.Click = [this] { MoveTickedToFolder(); };
  to_recycle_bin_.Click = [this] { RecycleTicked(); };
  delete_.Click = [this] { DeleteTicked(); };
  stop_.Click = [this] { stop_requested_ = true; };
  cancel_.Click = [this] {
    if (ui::AskYesNo(this, Text::CancelAndExitQuestion, {}, MB_ICONERROR)) Close();
  };
  next_.Click = [this] { Next(); };
  status_timer_.Tick = [this] { ShowStatus(); };
  Shown = [this] { Search(); };
}

void DuplicatesWindow::Search() {
  std::vector<Finding> candidates = FindCandidates();
  if (ui::Quitting()) return;
  stop_.SetVisible(false);
  status_timer_.Stop();
  ShowStatus();
  if (candidates.empty()) {
    phase_.Dismiss();
    return ui::ShowError(this, Text::NoDuplicatesFound);
  }

  phase_.SetNotice(Text::SortingFiles);
  bar_.SetVisible(true);
  Refresh();
  KeepComparable(candidates);
  phase_.SetNotice(Text::ComparingFiles);
  Compare(candidates);
  if (ui::Quitting()) return;

  ui::ShowInformation(this, Text::CompareFinished);
  bar_.SetVisible(false);
  // Without a pair the notice stays, as the compare left it.
  if (results_.row_count() == 0) return ui::ShowError(this, Text::NoDuplicatesFound);
  phase_.Dismiss();
  next_.SetEnabled(true);
}

std::vector<Finding> DuplicatesWindow::FindCandidates() {
  std::vector<Finding> candidates;
  ui::Pump pump;
  const auto keep_going = [&] {
    pump.Poll();
    return !stop_requested_ && !ui::Quitting();
  };
  Scan scan(query_, progress_,
            {[&](Finding file) { candidates.push_back(std::move(file)); }, keep_going});
  for (const std::wstring& location : locations_) {
    stop_requested_ = false;
    scan.ScanLocation(location);
  }
  return candidates;
}

void DuplicatesWindow::Compare(const std::vector<Finding>& candidates) {
  const ULONGLONG start = GetTickCount64();
  size_t done = 0;
  ui::Pump pump;
  pump.Tick = [&] {
    ShowCompareProgress((GetTickCount64() - start) / 1000, done, candidates.size());
  };
  const auto add_group = [this](std::vector<Finding> group) {
    for (Finding& file : group) results_.Add(std::move(file));
  };
  const auto keep_going = [&](size_t count) {
    done = count;
    pump.Poll();
    return !ui::Quitting();
  };
  bar_.SetMax(std::ssize(candidates));
  pump.Tick();
  FindDuplicates(candidates, {add_group, keep_going});
  results_.ShowNewRows();
  pump.Tick();
}

void DuplicatesWindow::ShowStatus() {
  files_searched_.SetText(Counted(Text::FilesSearched, progress_.entries_seen));
  files_found_.SetText(Counted(Text::FilesFound, progress_.rows_added));
  current_folder_.SetText(progress_.current_folder);
}

void DuplicatesWindow::ShowCompareProgress(uint64_t seconds, size_t done, size_t total) {
  results_.ShowNewRowsNowAndThen();
  duplicate_count_.SetText(Counted(Text::DuplicateFiles, results_.table().size()));
  bar_.SetValue(static_cast<int64_t>(done));
  // The estimate changes with the clock, not twenty times a second.
  const std::wstring elapsed = ElapsedTimeText(seconds);
  if (elapsed == elapsed_.text() && done < total) return;
  elapsed_.SetText(elapsed);
  remaining_.SetText(RemainingTimeText(seconds, done, total));
}

void DuplicatesWindow::ShowFileMenu(const Finding& file, POINT at) {
  const auto open_folder = [&] { OpenContainingFolder(file, win::Exists(file.path())); };
  ui::ShowMenu(*this,
               {{Text::OpenContainingFolder, open_folder},
                ui::kSeparator,
                {Text::FileInformation, [&] { ShowFileProperties(file); }}},
               at);
}

void DuplicatesWindow::Next() {
  if (actions_.visible()) return Close();
  SetBottom(results_, kResults.bottom());
  actions_.SetVisible(true);
  cancel_.SetVisible(false);
  next_.SetText(L"Finish");
}

void DuplicatesWindow::MoveTickedToFolder() {
  const auto folder = ui::ChooseFolder(this, L"Select Folder");
  if (!folder) return;
  const std::wstring target = L" " + *folder + L".";
  const auto move = [&](const TickedFiles& files, size_t row) {
    return files.MoveToFolder(row, *folder, hwnd());
  };
  if (ui::AskYesNo(this, TextOf(Text::MoveCheckedQuestion) + target) &&
      DisposeOfTicked(move, L"moved")) {
    ui::ShowMessage(this, TextOf(Text::FilesMovedTo) + target);
  }
}

void DuplicatesWindow::RecycleTicked() {
  const std::wstring& bin = TextOf(Text::RecycleBin);
  const auto recycle = [this](const TickedFiles& files, size_t row) {
    return files.MoveToRecycleBin(row, hwnd());
  };
  if (ui::AskYesNo(this, TextOf(Text::MoveCheckedQuestion) + L" " + bin + L".", {}, MB_ICONERROR) &&
      DisposeOfTicked(recycle, L"moved to the Recycle Bin")) {
    ui::ShowMessage(this, TextOf(Text::FilesMovedTo) + L"   " + bin);
  }
}

void DuplicatesWindow::DeleteTicked() {
  if (ui::AskYesNo(this, Text::DeleteCheckedQuestion, {}, MB_ICONERROR) &&
      DisposeOfTicked(&TickedFiles::DeleteForGood, L"deleted")) {
    ui::ShowInformation(this, Text::FilesDeleted);
  }
}

bool DuplicatesWindow::DisposeOfTicked(const Disposal& disposal, std::wstring_view participle) {
  size_t left = 0;
  std::vector<std::wstring> spared;
  std::vector<std::wstring> missing;
  std::vector<std::wstring> taken_in_stead;
  {
    // The window stays alive meanwhile, but the action is on the ticks as they are now.
    actions_.SetEnabled(false);
    bar_.SetValue(0);
    bar_.SetMax(results_.row_count());
    bar_.SetVisible(true);
    const win::ScopeExit restore([this] {
      bar_.SetVisible(false);
      actions_.SetEnabled(true);
    });
    ui::Pump pump;
    const TickedFiles files(results_.table());
    for (const size_t row : files.rows()) {
      if (ui::Quitting()) return false;
      Fate fate = disposal(files, row);
      if (fate == Fate::kGone) taken_.insert(files[row].path());
      if (fate == Fate::kAlreadyGone && taken_.contains(files[row].path())) fate = Fate::kGone;
      left += fate != Fate::kGone;
      if (fate == Fate::kSpared) spared.push_back(files[row].path());
      if (fate == Fate::kAlreadyGone) missing.push_back(files[row].path());
      if (fate == Fate::kTakenInStead) taken_in_stead.push_back(files[row].path());
      if (pump.Poll()) bar_.SetValue(static_cast<int64_t>(row + 1));
    }
  }
  if (left > 0) {
    std::wstring why = spared.empty() ? L"" : kWhySpared + PathLines(spared);
    if (!missing.empty()) why += kWhyMissing + PathLines(missing);
    if (!taken_in_stead.empty()) {
      const bool bin = participle != L"moved";
      why += win::Format(kWhyTakenInStead, bin ? L"Recycle Bin" : L"folder") +
             PathLines(taken_in_stead);
    }
    ui::ShowWarning(this, FailureText(left, participle) + why);
  }
  return left == 0;
}

}  // namespace file_tools
