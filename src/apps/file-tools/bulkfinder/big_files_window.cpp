#include "apps/file-tools/bulkfinder/big_files_window.h"

#include "apps/file-tools/engine/file_actions.h"
#include "apps/file-tools/widgets/file_commands.h"
#include "apps/file-tools/widgets/trim.h"
#include "common/language.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/drives.h"
#include "win/exists.h"
#include "win/format.h"

namespace file_tools {
namespace {

using common::Text;
using ui::Px;

constexpr ui::Size kSize = {13215, 10665};
constexpr ui::Box kResults = {0, 1560, kSize.width, 7215};
constexpr ui::Box kBar = {0, 8880, kSize.width, kSize.height - 8880};
// Where the design lays its panel, but wholly below the edge, so that it covers no status line.
constexpr ui::Box kCriteria = {120, kSize.height, 2655, 6495};
constexpr wchar_t kCompleted[] = L"Search Completed.";
constexpr COLORREF kPage = 0xFDFDFD;
constexpr COLORREF kBarGray = 0x404040;

ui::Label::Args BarLabel(const ui::Box& at, const ui::Caption& text = {}) {
  return {.at = at, .text = text, .font = ui::kLeadFont, .color = ui::kWhite};
}

std::vector<ResultList::Column> ResultColumns() {
  return {{Field::kName, {Text::Name, ui::ToTwips(213)}},
          {Field::kSize, {Text::Size, ui::ToTwips(77), ui::Align::kCenter}},
          {Field::kFolder, {Text::InFolder, ui::ToTwips(360)}},
          {Field::kModified, {Text::LastDateModified, ui::ToTwips(141)}},
          {Field::kType, {Text::Type, ui::ToTwips(56)}}};
}

}  // namespace

CriteriaPanel::CriteriaPanel(ui::Container& parent)
    : Panel(parent, {.at = kCriteria, .back = ui::kFooterGray}),
      pattern_title_(*this, {.at = {120, 420, 2415, 240}, .text = L"Search for files:"}),
      pattern_(*this, {120, 720, 2415, 330}),
      locations_title_(*this, {.at = {120, 1140, 2415, 240}, .text = L"Look in:"}),
      locations_(*this, {.at = {120, 1440, 2415, 3600}}),
      add_folder_(*this, {120, 5160, 1575, 540}, L"Add Folder"),
      size_(*this, {120, 5760, 1575, 540}, L"Size") {
  add_folder_.Click = [this] { locations_.BrowseForFolder(L"Select Folder"); };
  size_.Click = [this] { SizeClick(); };
}

BigFilesWindow::BigFilesWindow()
    : Form({.caption = Text::BulkfinderWindowTitle,
            .size = kSize,
            .border = ui::Border::kNone,
            .back = kPage,
            .opacity = 247}),
      title_(*this, {.at = {1200, 300, 7935, 480},
                     .text = Text::BulkfinderWindowTitle,
                     .font = ui::kTitleFont,
                     .color = ui::kInk,
                     .overflow = ui::Overflow::kShrink}),
      message_(*this, {.at = {120, 1185, 9030, 300},
                       .text = Text::LookingForLargeFiles,
                       .font = ui::kLeadFont,
                       .overflow = ui::Overflow::kEllipsis}),
      results_(*this,
               {.at = kResults, .font = {.face = L"MS Sans Serif"}, .columns = ResultColumns()}),
      bar_(*this, {.at = kBar, .back = kBarGray}),
      current_folder_(bar_, BarLabel({480, 240, 7935, 855}, L"Current path")),
      files_searched_(bar_, BarLabel({480, 1200, 3735, 300}, L"Files Searched")),
      files_found_(bar_, BarLabel({9120, 220, 3735, 300})),
      total_size_(bar_, BarLabel({9120, 600, 3855, 300}, TextOf(Text::TotalSize) + L": 0")),
      cancel_(bar_, {9120, 1080, 1575, 540}, Text::Cancel),
      search_(bar_, {10800, 1080, 1575, 540}, Text::Search, ui::kAccent),
      criteria_(*this),
      status_timer_(*this, {.interval_ms = kStatusIntervalMs, .running = true}) {
  ListView_SetBkColor(results_.hwnd(), kPage);
  ListView_SetTextBkColor(results_.hwnd(), kPage);
  results_.Focus();

  criteria_.SizeClick = [this] { ShowSizeOptions(); };
  results_.FileActivated = [](const Finding& file) { OpenPath(file.path()); };
  results_.FileMenu = [this](const Finding& file, POINT at) { ShowFileMenu(file, at); };
  cancel_.Click = [this] {
    if (ui::AskYesNo(this, Text::ExitQuestion)) Close();
  };
  search_.Click = [this] { SearchOrStop(); };
  status_timer_.Tick = [this] { ShowProgress(); };
  Shown = [this] { SearchOrStop(); };
  ui::DragByBackground(*this);
}

void BigFilesWindow::SearchOrStop() {
  stop_requested_ = searching_;
  if (searching_) return;
  {
    searching_ = true;
    search_.SetText(Text::Stop);
    message_.SetText(Text::LookingForLargeFiles);
    const win::ScopeExit idle([this] {
      searching_ = false;
      search_.SetText(Text::Search);
      message_.SetText(kCompleted);
    });
    Search();
  }
  if (ui::Quitting()) return;
  results_.ShowNewRows();
  ShowProgress();
  results_.SortBy({.field = Field::kSize, .ascending = false});
  ShowTotal();
  ui::ShowInformation(
      this, win::Format(L"{} {}  {}", kCompleted, files_found_.text(), total_size_.text()));
}

void BigFilesWindow::Search() {
  std::wstring text = criteria_.pattern().text();
  if (text.empty()) text = kEverything;
  criteria_.pattern().Remember(text);
  std::vector<std::wstring> locations = criteria_.locations().TickedPaths();
  locations.push_back(win::WindowsDrive());
  results_.Clear();
  progress_ = {};
  ShowTotal();

  ui::Pump pump;
  const uint64_t minimum = size_options_ ? size_options_->minimum() : 0;
  const auto keep_going = [&] {
    pump.Poll();
    return !stop_requested_ && !ui::Quitting();
  };
  Scan scan({Tool::kBulkfinder, SplitPatterns(text), {.min = minimum}}, progress_,
            {[this](Finding file) { results_.Add(std::move(file)); }, keep_going});
  for (const std::wstring& location : WithoutOverlaps(locations)) scan.ScanLocation(location);
}

void BigFilesWindow::ShowProgress() {
  results_.ShowNewRowsNowAndThen();
  files_found_.SetText(win::Format(L"{}: {}", TextOf(Text::LargeFilesFound), progress_.rows_added));
  files_searched_.SetText(win::Format(L"Total Files Searched: {}", progress_.entries_seen));
  current_folder_.SetText(progress_.current_folder);
}

void BigFilesWindow::ShowTotal() {
  const std::wstring total = searching_ ? L"0" : FileSizeText(results_.table().TotalSize());
  total_size_.SetText(TextOf(Text::TotalSize) + L": " + total);
}

void BigFilesWindow::ShowSizeOptions() {
  if (!size_options_) {
    size_options_.emplace(kBulkfinderTitle);
    size_options_->SetOwner(this);
    size_options_->ExitClick = [this] { Close(); };
  }
  size_options_->Show();
}

void BigFilesWindow::ShowFileMenu(const Finding& file, POINT at) {
  const auto open_folder = [&] { OpenContainingFolder(file, IsOrdinaryFile(file.path())); };
  ui::ShowMenu(*this,
               {{Text::OpenContainingFolder, open_folder},
                ui::kSeparator,
                {Text::Copy, [this] { CopySelected(); }},
                {Text::MoveTo, [this] { MoveSelected(); }},
                {Text::Delete, [&] { RecycleSelected(file); }},
                ui::kSeparator,
                {Text::FileInformation, [&] { ShowFileProperties(file); }}},
               at);
}

void BigFilesWindow::CopySelected() {
  if (const auto folder = ui::ChooseFolder(this, Text::SelectFolder)) {
    CopyFiles(*this, results_.SelectedFiles(), *folder);
  }
}

void BigFilesWindow::MoveSelected() {
  const auto folder = ui::ChooseFolder(this, Text::SelectFolder);
  if (folder &&
      ui::AskYesNo(this, TextOf(Text::MoveSelectedQuestion) + L" " + *folder, {}, MB_ICONERROR)) {
    MoveFiles(*this, results_.SelectedFiles(), *folder, &results_);
  }
}

void BigFilesWindow::RecycleSelected(const Finding& clicked) {
  // The page file and its like top every list of big files. One that has gone is reported below.
  const std::wstring path = clicked.path();
  if (win::TestPresence(path) != win::Presence::kMissing && !IsOrdinaryFile(path)) return;
  if (ui::AskYesNo(this, Text::RecycleSelectedQuestion, {}, MB_ICONERROR)) {
    RecycleFiles(*this, results_.SelectedFiles(), &results_);
  }
}

}  // namespace file_tools
