/*
 * Shows either the current start-up entries or the block list in one list, as chosen at
 * construction. Fill takes a fresh copy from the watch into rows_, and the list's callbacks read
 * it by row number. The selected row feeds the details pane, whose program the context menu then
 * works on. A confirmed deletion fills the list again, so row numbers do not carry over from
 * before it.
 */
#include "apps/monitor/windows/manager_window.h"

#include "apps/monitor/windows/new_entry_dialog.h"
#include "common/addresses.h"
#include "common/shared_settings.h"
#include "common/suite.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace monitor {
namespace {

enum Column { kName, kCommand, kRoot };

void SearchTheWebFor(std::wstring_view program) {
  namespace addresses = common::addresses;
  const bool german = common::settings::kLanguage.Is(L"German.lng");
  win::OpenAddress(
      addresses::WebSearch(L"Was ist " + win::FileName(program) + L"?",
                           german ? addresses::kGermanWebSearch : addresses::kWebSearch))
      .Ignore();
}

}  // namespace

ManagerWindow::ManagerWindow(StartupWatch& watch, View view)
    : Form(
          {.caption = win::Format(L"{} - [ {} ]", common::kSuiteName, TextOf(Text::StartupMonitor)),
           .size = Px(kWidth, 650),
           .position = ui::Position::kCenterScreen}),
      watch_(watch),
      shows_entries_(view == View::kEntries) {
  list_.SetImages(common::SystemImageList(common::IconSize::kLarge));
  list_.CellText = [this](int row, int column) { return CellText(row, column); };
  list_.RowImage = [this](int row) { return icons_.ProgramIndexOf(rows_[row].ProgramPath()); };
  // A selection below 0 means no row and empties the pane.
  list_.SelectionChanged = [this] {
    const int row = list_.selected();
    details_.Describe(row < 0 ? nullptr : &rows_[row]);
  };
  list_.ContextMenu = [this](POINT at) { ShowContextMenu(at); };

  add_.Click = [this] { shows_entries_ ? OpenNewEntryDialog() : ShowBlockPanel(true); };
  delete_.Click = [this] { DeleteSelected(); };
  if (!shows_entries_) {
    for (Button* button : {&add_, &delete_}) button->SetTooltip(button->text());
  }
  block_list_.Click = [this] { BlockListWanted(); };
  ok_.Click = [this] {
    Confirmed();
    Close();
  };
  block_panel_.Finished = [this](const Entry* entry) {
    // Null means Cancel and adds nothing; the panel is put away in either case.
    if (entry) watch_.AddToBlockList(entry->Line()).Ignore();
    ShowBlockPanel(false);
  };
  Fill();
}

void ManagerWindow::Fill() {
  // The list is emptied before rows_ is replaced and gets its new count afterwards, so the
  // callbacks are not asked for a row that rows_ lacks.
  list_.Select(-1);
  list_.SetRowCount(0);
  if (shows_entries_) {
    // If the entries cannot be collected, the list is simply empty.
    rows_ = watch_.Collect().value_or({});
  } else {
    blocked_lines_ = watch_.block_list();
    rows_.clear();
    // Keeps rows_ and blocked_lines_ parallel: UnblockAt removes the line by the row's number.
    for (const std::wstring& line : blocked_lines_) rows_.push_back(Entry::FromLine(line));
  }
  list_.SetRowCount(rows_.size());
  if (shows_entries_ && !rows_.empty()) list_.Select(0);
}

std::wstring ManagerWindow::CellText(int row, int column) const {
  const Entry& entry = rows_[row];
  if (column == kName) return OnOneLine(entry.name);
  // Quotation marks are dropped for display only: "C:\a.exe" /s appears as C:\a.exe /s, while the
  // entry keeps its text.
  if (column == kCommand) return OnOneLine(win::Replace(entry.data, L"\"", L""));
  return shows_entries_ ? std::wstring(entry.Root()) : L"";
}

void ManagerWindow::ShowContextMenu(POINT at) {
  // A copy, because the pane's program changes with the selection. The actions below hold it by
  // reference, so they must run before this method returns.
  const std::wstring program = details_.program();
  ui::ShowMenu(*this,
               {{Text::ProgramInformation, [&] { SearchTheWebFor(program); }},
                ui::kSeparator,
                {Text::OpenFileLocation, [&] { win::ShowInExplorer(program).Ignore(); }},
                {Text::FileInformation, [&] { ShowFileProperties(program); }},
                ui::kSeparator,
                {Text::Add, OpenNewEntryDialog},
                {Text::Delete, [this] { DeleteSelected(); }}},
               at);
}

void ManagerWindow::DeleteSelected() {
  const int row = list_.selected();
  if (row >= 0) shows_entries_ ? DeleteEntryAt(row) : UnblockAt(row);
}

void ManagerWindow::DeleteEntryAt(int row) {
  if (ui::AskYesNo(this, Text::DeleteStartupEntryQuestion, Text::DeleteStartupEntryTitle)) {
    // The row is used before Fill replaces rows_, after which the same number may mean another
    // entry.
    DeleteEntry(rows_[row]).Ignore();  // What stays shows up in the list again.
    EntryDeleted();
    Fill();
  }
}

void ManagerWindow::UnblockAt(int row) {
  const std::wstring question = win::Format(L"{} [ {} ] {} ?", TextOf(Text::RemoveQuestionStart),
                                            rows_[row].name, TextOf(Text::RemoveQuestionEnd));
  if (!ui::AskYesNo(this, question, Text::BlockListTitle, MB_ICONERROR)) return;
  // Passes the line as the watch supplied it, not one rebuilt from the parsed entry, which might
  // differ.
  watch_.RemoveFromBlockList(blocked_lines_[row]).Ignore();
  Fill();
}

void ManagerWindow::ShowBlockPanel(bool show) {
  block_panel_.SetVisible(show);
  // The panel fills the same area as these controls, so one side has to be hidden while the other
  // shows.
  for (ui::Element* covered : std::initializer_list<ui::Element*>{
           &list_, &heading_row_, &name_heading_, &command_heading_, &details_}) {
    covered->SetVisible(!show);
  }
  delete_.SetEnabled(!show);
  // Comes after the visibility changes, since a hidden window cannot take the focus.
  show ? block_panel_.FocusName() : list_.Focus();
}

}  // namespace monitor
