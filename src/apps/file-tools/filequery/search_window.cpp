#include "apps/file-tools/filequery/search_window.h"

#include "apps/file-tools/widgets/file_commands.h"
#include "art/file-tools.h"
#include "art/tools.h"
#include "controls/hover_caption.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/format.h"
#include "win/path.h"

namespace file_tools {
namespace {

using ui::kMargin;
using ui::Px;

// Pixels.
constexpr int kSideWidth = 248;
constexpr int kResultsLeft = kMargin + kSideWidth + kMargin;
constexpr int kResultsWidth = 724;
constexpr int kNoticeWidth = 240;

constexpr wchar_t kSelectFolder[] = L"Select Folder";

std::vector<ResultList::Column> ResultColumns() {
  return {{Field::kName, {L"File Name", ui::ToTwips(180)}},
          {Field::kSize, {L"Size", ui::ToTwips(76), ui::Align::kRight}},
          {Field::kFolder, {L"In Folder"}},
          {Field::kModified, {L"Last Date Modified", ui::ToTwips(136)}},
          {Field::kType, {L"Type", ui::ToTwips(60)}}};
}

ui::Label::Args SideTitle(int top, const wchar_t* text, unsigned anchor = ui::kTopLeft) {
  return {.at = Px(kMargin, top, kSideWidth, 16),
          .text = text,
          .font = ui::kBoldFont,
          .color = ui::kAccent,
          .anchor = anchor};
}

controls::PushButton::Args SideButton(int top, const wchar_t* text) {
  return {.at = Px(kMargin, top, 120, ui::kButtonHeight), .text = text, .anchor = ui::kBottomLeft};
}

// Relative to the current folder, unless it is "C:" or a full path.
std::wstring AsLocation(const std::wstring& folder) {
  return win::IsFullPath(win::WithoutTrailingSlash(folder)) ? folder : win::FullPath(folder);
}

}  // namespace

SearchWindow::SearchWindow(const std::wstring& folder)
    : Form({.caption = kFilequeryTitle,
            .size = Px(kResultsLeft + kResultsWidth + kMargin, 600),
            .border = ui::Border::kSizable,
            .min_size = Px(860, 460),
            .opacity = 240}),
      header_(*this, {.icon = art::tools::kFilequery,
                      .title = kFilequeryTitle,
                      .subtitle = L"Find files and folders by name and size.",
                      .reserved = kNoticeWidth}),
      footer_(*this),
      pattern_title_(*this, SideTitle(88, L"Search for files:")),
      pattern_(*this, Px(kMargin, 108, kSideWidth - 28, 22)),
      help_(*this, {.at = Px(kMargin + kSideWidth - 20, 108, 20, 22),
                    .picture = art::file_tools::kHelp,
                    .name = L"help",
                    .tooltip = L"Search symbols",
                    .cursor = IDC_HAND}),
      help_stop_(*this, {.at = Px(kMargin + kSideWidth - 23, 106, 26, 26), .text = L"Search help"}),
      locations_title_(*this, SideTitle(146, L"Look in:")),
      locations_(*this, {.at = Px(kMargin, 166, kSideWidth, 266), .anchor = ui::kAlongLeft}),
      add_folder_(*this, SideButton(440, L"Add Folder")),
      options_title_(*this, SideTitle(484, L"Options", ui::kBottomLeft)),
      size_(*this, SideButton(504, L"Size")),
      results_(*this, {.at = Px(kResultsLeft, 88, kResultsWidth, 444),
                       .columns = ResultColumns(),
                       .anchor = ui::kAllEdges}),
      notice_(*this, Px(kResultsLeft + kResultsWidth - kNoticeWidth, 22, kNoticeWidth, 28),
              L"Files scanning please wait...", ui::kTopRight),
      files_searched_(*this, {.at = Px(kMargin, 557, kSideWidth, 16),
                              .text = L"Files Searched",
                              .anchor = ui::kBottomLeft}),
      files_found_(*this, {.at = Px(kResultsLeft, 557, 240, 16),
                           .text = L"Files Found",
                           .anchor = ui::kBottomLeft}),
      current_folder_(*this, {.at = Px(kMargin, 576, 772, 16),
                              .text = L"Current path",
                              .color = ui::kMutedInk,
                              .overflow = ui::Overflow::kPathEllipsis,
                              .anchor = ui::kAlongBottom}),
      cancel_(*this, {.at = footer_.ButtonAt(104), .text = L"Cancel", .anchor = ui::kBottomRight}),
      search_(*this, {.at = footer_.ButtonAt(0),
                      .text = L"Serach",
                      .primary = true,
                      .anchor = ui::kBottomRight}),
      status_timer_(*this, {.interval_ms = kStatusIntervalMs, .running = true}) {
  if (!folder.empty()) locations_.AddFolder(AsLocation(folder));
  controls::DarkenCaptionOnHover(search_);
  SetDefault(search_);

  help_.Click = [this] { ShowOwned(symbols_); };
  help_stop_.Click = [this] { help_.Click(); };
  add_folder_.Click = [this] { locations_.BrowseForFolder(kSelectFolder); };
  size_.Click = [this] { ShowOwned(size_limits_); };
  results_.FileActivated = [](const Finding& file) { OpenPath(file.path()); };
  results_.FileMenu = [this](const Finding& file, POINT at) { ShowFileMenu(file, at); };
  cancel_.Click = [this] {
    if (ui::AskYesNo(this, L"are you sure to exit", {}, MB_ICONERROR)) Close();
  };
  search_.Click = [this] { Search(); };
  status_timer_.Tick = [this] { ShowProgress(); };
  ShowSearching(false);
}

void SearchWindow::Search() {
  const std::wstring text = pattern_.text();
  if (text.empty() || !search_.enabled()) return;
  pattern_.Remember(text);
  results_.Clear();
  progress_ = {};
  {
    ShowSearching(true);
    const win::ScopeExit idle([this] { ShowSearching(false); });
    ScanLocations(text);
  }
  if (ui::Quitting()) return;
  results_.ShowNewRows();
  ShowProgress();
  ui::ShowInformation(this, L"Search Completed", L"Completed");
}

void SearchWindow::ScanLocations(const std::wstring& text) {
  ui::Pump pump;
  const auto keep_going = [&] {
    pump.Poll();
    return !ui::Quitting();
  };
  const SizeLimits sizes = size_limits_ ? size_limits_->limits() : SizeLimits{};
  Scan scan({Tool::kFilequery, SplitPatterns(text), sizes}, progress_,
            {[this](Finding file) { results_.Add(std::move(file)); }, keep_going});
  for (const std::wstring& location : WithoutOverlaps(locations_.TickedPaths())) {
    scan.ScanLocation(location);
  }
}

void SearchWindow::ShowSearching(bool searching) {
  search_.SetEnabled(!searching);
  notice_.SetVisible(searching);
}

void SearchWindow::ShowProgress() {
  results_.ShowNewRowsNowAndThen();
  files_found_.SetText(win::Format(L"Files Found: {}", progress_.rows_added));
  files_searched_.SetText(win::Format(L"Total Files Searched: {}", progress_.entries_seen));
  current_folder_.SetText(progress_.current_folder);
}

void SearchWindow::ShowFileMenu(const Finding& file, POINT at) {
  ui::ShowMenu(*this,
               {{L"Open Containing Folder", [&] { OpenContainingFolder(file, true); }},
                ui::kSeparator,
                {L"Copy", [this] { TransferSelected(false); }},
                {L"Move to", [this] { TransferSelected(true); }},
                {L"Delete", [this] { RecycleSelected(); }},
                ui::kSeparator,
                {L"Properties", [&] { ShowFileProperties(file); }}},
               at);
}

void SearchWindow::TransferSelected(bool move) {
  if (const auto folder = ui::ChooseFolder(this, kSelectFolder)) {
    (move ? MoveFiles : CopyFiles)(*this, results_.SelectedFiles(), *folder);
  }
}

void SearchWindow::RecycleSelected() {
  if (ui::AskYesNo(this, L"are you sure to delete selected Files to Recycle Bin.", {},
                   MB_ICONERROR)) {
    RecycleFiles(*this, results_.SelectedFiles());
  }
}

}  // namespace file_tools
