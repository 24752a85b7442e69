/*
 * Feeds a virtual list view from the result table: the control keeps a row count, and the
 * callbacks set in the constructor supply text, icon, tick and look from `table_`. Added findings
 * wait in the table until ShowNewRows publishes them and updates the count. Sorting, and
 * publishing while a sort order is set, go through Reorder, because either can move rows under the
 * selection.
 */
#include "apps/file-tools/widgets/result_list.h"

#include <algorithm>
#include <unordered_set>

namespace file_tools {
namespace {

constexpr COLORREF kCopyRed = RGB(192, 0, 0);

std::vector<ui::ListView::Column> HeadingsOf(const std::vector<ResultList::Column>& columns) {
  std::vector<ui::ListView::Column> headings;
  headings.reserve(columns.size());
  for (const ResultList::Column& column : columns) headings.push_back(column.heading);
  return headings;
}

}  // namespace

ResultList::ResultList(ui::Container& parent, const Args& args)
    : ListView(parent, {.at = args.at,
                        .text = L"Results",
                        .font = args.font,
                        .columns = HeadingsOf(args.columns),
                        .check_boxes = args.duplicates,
                        .multi_select = true,
                        .anchor = args.anchor}) {
  for (const Column& column : args.columns) fields_.push_back(column.field);
  SetImages(common::SystemImageList(common::IconSize::kSmall));
  CellText = [this, sizes = args.duplicates ? SizeToText : FileSizeText](int row, int column) {
    return FieldText(table_[row], fields_[column], sizes);
  };
  RowImage = [this](int row) {
    const int icon = icons_.IndexOf(table_[row].path());
    return icon == common::ShellIcons::kNone ? I_IMAGENONE : icon;
  };
  // The first click on a heading sorts ascending. Only a second click on the same heading, with
  // the last order ascending, turns it to descending; a third makes it ascending again.
  ColumnClick = [this](int column) {
    const std::optional<SortOrder>& last = table_.order();
    SortBy({fields_[column], !(last && last->field == fields_[column] && last->ascending)});
  };
  // Handlers get a copy, since a dialog of theirs lets the list change.
  RowActivated = [this](int row) { FileActivated(Finding(table_[row])); };
  ContextMenu = [this](POINT at) { AskForMenu(at); };
  if (args.duplicates) ShowDuplicates();
}

void ResultList::ShowDuplicates() {
  // Makes the control ask for the cut state instead of storing it; OnNotify gives the answer for
  // each row.
  Send(LVM_SETCALLBACKMASK, Send(LVM_GETCALLBACKMASK) | LVIS_CUT);
  RowChecked = [this](int row) { return table_[row].ticked; };
  RowToggled = [this](int row) { table_[row].ticked = !table_[row].ticked; };
  CellLook = [this](int row, int column) -> RowLook {
    if (column >= std::ssize(fields_) || fields_[column] == Field::kType) return {};
    if (table_[row].is_copy) return {.color = kCopyRed};
    return {.color = RGB(0, 0, 0), .bold = true};
  };
}

std::optional<LRESULT> ResultList::OnNotify(NMHDR& header) {
  const std::optional<LRESULT> answer = ListView::OnNotify(header);
  if (header.code == LVN_GETDISPINFOW) {
    LVITEMW& cell = reinterpret_cast<NMLVDISPINFOW&>(header).item;
    // A negative index becomes a huge size_t here, so the one bound check below rejects it too.
    const auto row = static_cast<size_t>(cell.iItem);
    if (cell.iSubItem == 0 && row < table_.size() && table_[row].is_copy) {
      cell.stateMask |= LVIS_CUT;  // Dims the icon.
      cell.state |= LVIS_CUT;
    }
  }
  return answer;
}

void ResultList::ShowNewRows() {
  if (!table_.has_unpublished()) return;
  // With an order set, new findings may land between old ones, so the selection has to be carried
  // along.
  if (table_.order()) return Reorder([this] { table_.Publish(); });
  table_.Publish();
  SetRowCount(table_.size());
}

void ResultList::ShowNewRowsNowAndThen() {
  if (!table_.has_unpublished()) return;
  repaints_.Run([this] {
    ShowNewRows();
    // Paints at once, without waiting for the message loop to get round to it.
    UpdateWindow(hwnd());
  });
}

void ResultList::Clear() {
  Select(-1);
  // The count drops to zero before the table is emptied, so the control has no row left to ask the
  // callbacks about.
  SetRowCount(0);
  table_.Clear();
  icons_.Clear();
  repaints_ = ui::Throttle();
}

void ResultList::SortBy(SortOrder order) {
  Reorder([&] { table_.Sort(order); });
  // Here the arrow points the way in which the values grow: down for an ascending column.
  ShowSortOrder(static_cast<int>(std::ranges::find(fields_, order.field) - fields_.begin()),
                !order.ascending);
}

// A virtual list selects positions. The selection has to move with its files, or the next Delete
// would take others than the user chose.
void ResultList::Reorder(const std::function<void()>& change) {
  // Ids are collected before the change, while the selected positions still belong to their files.
  std::unordered_set<ResultTable::Id> chosen;
  for (const int row : selection()) chosen.insert(table_.IdOf(row));
  change();
  SetRowCount(table_.size());
  if (chosen.empty()) return;

  // Index -1 addresses every row at once.
  ListView_SetItemState(hwnd(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  UINT state = LVIS_SELECTED | LVIS_FOCUSED;
  for (int row = 0; row < row_count(); ++row) {
    if (!chosen.contains(table_.IdOf(row))) continue;
    ListView_SetItemState(hwnd(), row, state, state);
    // Only the first chosen row gets the focus. If the chosen files are now in rows 2 and 5, row 2
    // is selected and focused, row 5 just selected.
    state = LVIS_SELECTED;
  }
}

std::vector<win::Listing> ResultList::SelectedFiles() const {
  std::vector<win::Listing> files;
  std::unordered_set<std::wstring> seen;  // A file has a row for each pattern that took it.
  for (const int row : selection()) {
    if (win::Listing file = table_[row].listing(); seen.insert(file.path).second) {
      files.push_back(std::move(file));
    }
  }
  return files;
}

void ResultList::AskForMenu(POINT at) {
  // Among several selected rows, the one that was clicked has the focus.
  int row = ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED);
  // The focus can rest on a row that is not selected, for instance after Ctrl+click has cleared
  // it; then a selected row is used.
  if (row < 0 || !ListView_GetItemState(hwnd(), row, LVIS_SELECTED)) row = selected();
  if (row >= 0 && row < row_count()) FileMenu(Finding(table_[row]), at);
}

}  // namespace file_tools
