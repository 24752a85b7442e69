#include "apps/file-tools/filequery/search_window.h"

#include "apps/file-tools/widgets/file_commands.h"
#include "art/file-tools.h"
#include "art/tools.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/format.h"
#include "win/path.h"

namespace file_tools {
namespace {

using ui::kMargin;
using ui::Px;

// Pixels.
constexpr int kWidth = 852;  // 12780 x 8610 twips.
constexpr int kHeight = 574;
constexpr int kStripHeight = 48;
constexpr int kBarHeight = 112;
constexpr int kBarTop = kHeight - kBarHeight;
constexpr int kSideWidth = 164;  // Up to the list, which has its designed size.
constexpr int kNoticeHeight = 28;
// Twips: the designed size, at the right.
constexpr ui::Box kResults = {12780 - 120 - 9960, 1200, 9960, 5415};

constexpr COLORREF kPage = 0xEBEBEB;
constexpr COLORREF kBarGray = 0x404040;
constexpr COLORREF kBlue = 0xE3AF11;  // Red 17, green 175, blue 227.

constexpr wchar_t kSelectFolder[] = L"Select Folder";

std::vector<ResultList::Column> ResultColumns() {
  return {{Field::kName, {L"File Name", ui::ToTwips(170)}},
          {Field::kSize, {L"Size", ui::ToTwips(70), ui::Align::kRight}},
          {Field::kFolder, {L"In Folder", ui::ToTwips(220)}},
          {Field::kModified, {L"Last Date Modified", ui::ToTwips(130)}},
          {Field::kType, {L"Type", ui::ToTwips(60)}}};
}

ui::Label::Args SideTitle(int top, const wchar_t* text) {
  return {.at = Px(0, top, kSideWidth, 16), .text = text, .font = ui::kBoldFont, .color = ui::kInk};
}

// The file tools' buttons are 1575 x 540 twips.
ui::Box SideButton(int top) { return {0, ui::ToTwips(top), 1575, 540}; }

ui::Label::Args BarLabel(int left, int top, int width, const wchar_t* text) {
  return {.at = Px(left, top, width, 16),
          .text = text,
          .color = ui::kWhite,
          .overflow = ui::Overflow::kPathEllipsis};
}

// Relative to the current folder, unless it is "C:" or a full path.
std::wstring AsLocation(const std::wstring& folder) {
  return win::IsFullPath(win::WithoutTrailingSlash(folder)) ? folder : win::FullPath(folder);
}

}  // namespace

SearchWindow::SearchWindow(const std::wstring& folder)
    : Form({.caption = kFilequeryTitle,
            .size = Px(kWidth, kHeight),
            .border = ui::Border::kNone,
            .back = kPage,
            .opacity = 240}),
      strip_(*this, {.at = Px(0, 0, kWidth, kStripHeight), .fill = ui::kWhite}),
      title_(*this, {.at = Px(kMargin, 0, kWidth - 2 * kMargin, kStripHeight),
                     .text = kFilequeryTitle,
                     .font = ui::kHeadingFont,
                     .color = kBarGray,
                     .middle = true}),
      side_(*this, {.at = Px(8, 80, kSideWidth, kBarTop - 80 - 8)}),
      pattern_title_(side_, SideTitle(0, L"Search for files:")),
      pattern_(side_, Px(0, 20, kSideWidth - 28, 22)),
      help_(side_, {.at = Px(kSideWidth - 20, 20, 20, 22),
                    .picture = art::file_tools::kHelp,
                    .name = L"help",
                    .tooltip = L"Search symbols",
                    .cursor = IDC_HAND}),
      help_stop_(side_, {.at = Px(kSideWidth - 23, 18, 26, 26), .text = L"Search help"}),
      locations_title_(side_, SideTitle(58, L"Look in:")),
      locations_(side_, {.at = Px(0, 78, kSideWidth, 180)}),
      add_folder_(side_, SideButton(266), L"Add Folder"),
      options_title_(side_, SideTitle(314, L"Options")),
      size_(side_, SideButton(334), L"Size"),
      results_(*this, {.at = kResults, .columns = ResultColumns()}),
      bar_(*this, {.at = Px(0, kBarTop, kWidth, kBarHeight), .back = kBarGray}),
      current_folder_(bar_, BarLabel(kMargin, kNoticeHeight + 22, 560, L"Current path")),
      files_searched_(bar_, BarLabel(kMargin, kNoticeHeight + 50, 272, L"Files Searched")),
      files_found_(bar_, BarLabel(kMargin + 288, kNoticeHeight + 50, 272, L"Files Found")),
      cancel_(bar_, Px(kWidth - kMargin - 218, kNoticeHeight + 24, 105, 36), L"Cancel"),
      search_(bar_, Px(kWidth - kMargin - 105, kNoticeHeight + 24, 105, 36), L"Serach",
              ui::kAccent),
      // Over the bar's top edge, where nothing else lies.
      notice_(bar_, Px(0, 0, kWidth, kNoticeHeight), L"Files scanning please wait...", ui::kTopLeft,
              kBlue, ui::kWhite),
      status_timer_(*this, {.interval_ms = kStatusIntervalMs, .running = true}) {
  if (!folder.empty()) locations_.AddFolder(AsLocation(folder));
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
  ui::DragByBackground(*this);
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
    if (move) {
      MoveFiles(*this, results_.SelectedFiles(), *folder, &results_);
    } else {
      CopyFiles(*this, results_.SelectedFiles(), *folder);
    }
  }
}

void SearchWindow::RecycleSelected() {
  if (ui::AskYesNo(this, L"are you sure to delete selected Files to Recycle Bin.", {},
                   MB_ICONERROR)) {
    RecycleFiles(*this, results_.SelectedFiles(), &results_);
  }
}

}  // namespace file_tools
