#include "apps/booster/playlift/process_window.h"

#include <algorithm>

#include "common/settings.h"
#include "common/suite.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/format.h"
#include "win/path.h"
#include "win/text.h"

namespace booster {
namespace {

using ui::kMargin;
using ui::ToTwips;

constexpr int kWidth = 944;
constexpr int kHeight = 660;
constexpr int kButtonsTop = kHeight - 40;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kWaitWidth = 240;
constexpr int kWaitHeight = 56;

// The process list program switches it; playlift only gives it its first value.
constexpr common::Setting kAutoTerminate{L"PC Vorlen 2014", L"tasklens", L"Auto terminate"};

enum Column { kName, kDescription, kId, kMemory, kPriority, kCompany, kFolder };

COLORREF CellColor(const ProcessRow& row, int column) {
  if (column == kId) return RGB(0, 0, 255);
  if (column != kMemory || row.level == MemoryLevel::kAtLimit) return CLR_DEFAULT;
  return row.level == MemoryLevel::kVeryHigh ? RGB(255, 0, 0) : RGB(255, 128, 0);
}

bool ConfirmEnding(const std::wstring& what, const std::wstring& name) {
  return ui::AskYesNo(nullptr, TextOf(Text::EndProcessQuestion) + L" " + what + L"  ?",
                      TextOf(Text::EndProcessTitle) + L" " + name);
}

}  // namespace

ProcessList::ProcessList()
    : Form({.caption = L"PC Vorlen 2014 - tasklens",
            .size = Px(kWidth, kHeight),
            .position = ui::Position::kCenterScreen,
            .opacity = 248}),
      programs_(win::InProgramFolder(L"Auto_Terminate_Files.atf"), [this] { pump_.Poll(); }),
      header_(*this, {.title = common::kSuiteName, .subtitle = Text::HighMemoryPrograms}),
      explanation_(*this, {.at = Px(kMargin, 84, kInnerWidth, 20),
                           .text = Text::HighMemoryExplanation,
                           .font = ui::kLeadFont,
                           .overflow = ui::Overflow::kShrink}),
      list_caption_(*this, {.at = Px(kMargin, 116, 560, 16),
                            .text = Text::HighMemoryListCaption,
                            .font = ui::kBoldFont}),
      count_(*this, {.at = Px(kWidth - kMargin - 300, 116, 300, 16),
                     .color = ui::kMutedInk,
                     .align = ui::Align::kRight}),
      wait_panel_(*this, {.at = Px((kWidth - kWaitWidth) / 2, 224, kWaitWidth, kWaitHeight),
                          .back = ui::kAccentPale,
                          .border = ui::kAccent,
                          .visible = false}),
      wait_text_(wait_panel_, {.at = Px(0, 0, kWaitWidth, kWaitHeight),
                               .text = Text::PleaseWaitDots,
                               .font = ui::kLeadFont,
                               .align = ui::Align::kCenter,
                               .middle = true}),
      list_(*this, {.at = Px(kMargin, 136 + ColumnTitles::kHeight, kInnerWidth,
                             232 - ColumnTitles::kHeight),
                    .text = Text::HighMemoryPrograms,
                    .columns = {{Text::ProcessName, ToTwips(150)},
                                {Text::Description, ToTwips(140)},
                                {Text::ProcessId, ToTwips(76), ui::Align::kRight},
                                {Text::MemoryRam, ToTwips(120), ui::Align::kRight},
                                {Text::Priority, ToTwips(124)},
                                {Text::ProcessCompanyName, ToTwips(124)},
                                {Text::ProcessFolder}},
                    .header = false}),
      titles_(*this, list_,
              {Text::ProcessName, Text::Description, Text::ProcessId, Text::MemoryRam,
               Text::Priority, Text::ProcessCompanyName, Text::ProcessFolder}),
      details_caption_(
          *this,
          {.at = Px(kMargin, 380, 400, 16), .text = Text::DetailsLabel, .font = ui::kBoldFont}),
      details_(*this, Px(kMargin, 400, kInnerWidth, 194)),
      end_all_(*this, {.at = Px(kWidth - kMargin - 96 - ui::kGap - 260, kButtonsTop, 260,
                                ui::kButtonHeight),
                       .text = Text::EndAllHighMemoryPrograms}),
      ok_(*this, {.at = Px(kWidth - kMargin - 96, kButtonsTop, 96, ui::kButtonHeight),
                  .text = Text::Ok,
                  .primary = true}) {
  ConnectList();
  tip_.Style = CTooltip::Shape::kBalloon;
  tip_.SetIcon(TTI_INFO);
  details_.EndWanted = [this] { EndSelected(); };
  details_.RefreshWanted = [this] { Rescan(); };
  end_all_.Click = [this] { EndAll(); };
  ok_.Click = [this] {
    Dismiss();
    if (!memoryPageOpened) Play();
  };
  Closing = [this](bool& refuse) {
    refuse = true;
    Dismiss();
  };
  KeyPreview = [this](ui::Key& key) {
    if (key.code != VK_ESCAPE) return;
    key.handled = true;
    programs_.CancelScan();
    Hide();
  };
  termination_.Tick = [this] {
    // Only the cells change: the user may be scrolling, or choosing a priority.
    programs_.UpdateUsage();
    list_.Invalidate();
    programs_.EndListedForTermination();
  };
  ui::DragByBackground(*this);

  if (kAutoTerminate.Read().empty()) kAutoTerminate.Write(L"1");
  Rescan();
  count_at_load_ = list_.row_count();
  termination_.Start();
}

void ProcessList::ConnectList() {
  list_.SetImages(common::SystemImageList(common::IconSize::kSmall));
  list_.CellText = [this](int row, int column) { return Cell(row, column); };
  list_.RowImage = [this](int row) {
    return icons_.ProgramIndexOf(programs_.rows()[row].process.Path());
  };
  list_.CellLook = [this](int row, int column) {
    return ui::ListView::RowLook{.color = CellColor(programs_.rows()[row], column)};
  };
  list_.SelectionChanged = [this] { ShowSelected(); };
  list_.RowActivated = [this] { details_.ShowInFolder(); };
  titles_.Click = [this](int column) { SortBy(column); };
  list_.ContextMenu = [this](POINT at) { ShowRowMenu(at); };
  list_.MouseMove = [this](const ui::Mouse& mouse) { ShowTip(list_.RowAt(mouse.at)); };
}

std::wstring ProcessList::Cell(int row, int column) const {
  const ProcessRow& entry = programs_.rows()[row];
  switch (column) {
    case kName:
      return entry.process.file;
    case kDescription:
      return entry.description;
    case kId:
      return std::to_wstring(entry.process.id);
    case kMemory:
      return entry.MemoryText();
    case kPriority:
      return PriorityText(entry.priority);
    case kCompany:
      return entry.company;
    default:
      return entry.process.folder;
  }
}

void ProcessList::ChangeRows(const std::function<void()>& change) {
  const std::vector<ProcessRow>& rows = programs_.rows();
  const int selected = list_.selected();
  const DWORD id = selected < 0 ? 0 : rows[selected].process.id;
  change();
  list_.SetRowCount(rows.size());
  const auto same =
      std::ranges::find(rows, id, [](const ProcessRow& row) { return row.process.id; });
  if (!rows.empty()) list_.Select(same == rows.end() ? 0 : same - rows.begin());
  ShowSelected();
  ShowTip(-1);
}

void ProcessList::Rescan() {
  ChangeRows([this] { programs_.Refresh(); });
  count_.SetText(
      win::Format(L"{} {}", TextOf(Text::NumberOfProcesses), programs_.total_processes()));
}

void ProcessList::SortBy(int column) {
  if (column != kName && column != kMemory) return;
  using By = HighMemoryList::Column;
  // Sorting by memory asks every process anew.
  wait_panel_.SetVisible(column == kMemory);
  wait_panel_.Refresh();
  ChangeRows([&] { programs_.SortBy(column == kName ? By::kName : By::kMemory); });
  wait_panel_.SetVisible(false);
}

void ProcessList::ShowSelected() {
  if (const int row = list_.selected(); row >= 0) details_.ShowProcess(programs_.rows()[row]);
}

void ProcessList::EndSelected() {
  const int row = list_.selected();
  if (row < 0) return;
  const ScannedProcess process = programs_.rows()[row].process;
  if (!ConfirmEnding(win::ToUpper(process.file), process.file) ||
      !cScanProcesses::TerminateProcess(process)) {
    return;
  }
  memoryPageOpened = true;
  Rescan();
}

void ProcessList::EndAll() {
  if (!ConfirmEnding(TextOf(Text::All) + L" " + TextOf(Text::Processes), details_.name())) return;
  memoryPageOpened = false;
  const ui::BusyCursor busy;
  programs_.EndAll();
  Rescan();
}

void ProcessList::ShowTip(int row) {
  if (std::exchange(tip_row_, row) == row) return;
  tip_.Destroy();
  if (row < 0) return;
  const ProcessRow& entry = programs_.rows()[row];
  tip_.SetTitle(entry.process.file);
  tip_.SetTipText(win::Format(L"{}: {}\r\n{} {}\r\n{}: {}\r\n{}: {}", TextOf(Text::Description),
                              entry.description, TextOf(Text::CompanyLabel), entry.company,
                              TextOf(Text::ProcessFolder), entry.process.folder,
                              TextOf(Text::Priority), PriorityText(entry.priority)));
  tip_.Create(list_.hwnd());
}

void ProcessList::ShowRowMenu(POINT at) {
  ui::ShowMenu(list_,
               {{Text::RefreshProcessList, [this] { Rescan(); }},
                ui::kSeparator,
                {Text::ProcessInformation, [this] { details_.SearchWeb(); }},
                ui::kSeparator,
                {Text::BrowseProcessDirectory, [this] { details_.ShowInFolder(); }},
                {Text::FileInformation, [this] { details_.ShowProperties(); }},
                {Text::TerminateProcessItem, [this] { EndSelected(); }}},
               at);
}

void ProcessList::Dismiss() {
  if (!memoryPageOpened) programs_.CancelScan();
  Hide();
}

}  // namespace booster
