#include "ui/column_sort.h"

#include <limits>
#include <optional>

#include "ui/dialogs.h"
#include "ui/list_view.h"
#include "win/regional.h"

namespace ui {
namespace {

std::optional<double> ValueOf(const std::wstring& cell, SortType type) {
  if (type == SortType::kNumber) return cell.empty() ? 0 : win::ParseNumber(cell);
  if (cell.empty()) return std::numeric_limits<double>::lowest();
  const std::optional<SYSTEMTIME> time = win::ParseDateTime(cell);
  if (!time) return std::nullopt;
  constexpr SYSTEMTIME kEpoch = {1970, 1, 0, 1, 0, 0, 0, 0};
  return static_cast<double>(win::SecondsBetween(kEpoch, *time));
}

std::wstring NumberCell(double value, size_t column) {
  if (column == 0) return win::GroupedText(value, 0);
  return value == 0 ? L"" : win::NumberText(value);
}

}  // namespace

SortOrder ColumnSort::Choose(int column) {
  const bool turn = column == column_ && order_ == SortOrder::kAscending;
  column_ = column;
  order_ = turn ? SortOrder::kDescending : SortOrder::kAscending;
  list_.ShowSortOrder(column, !turn);
  list_.Select(-1);
  list_.Invalidate();
  return order_;
}

void ColumnSort::Reset() {
  column_ = -1;
  list_.ShowSortOrder(column_, true);
}

bool SortListView(std::vector<Cells>& rows, size_t column, SortOrder order, SortType type,
                  const SortOptions& options) {
  if (type == SortType::kText) {
    SortRows(rows, order, [&](const Cells& row) { return std::wstring_view(row.at(column)); });
    return true;
  }
  struct Keyed {
    double value;
    Cells* cells;
  };
  std::vector<Keyed> keyed;
  for (Cells& row : rows) {
    const std::optional<double> value = ValueOf(row.at(column), type);
    if (!value) {
      if (!options.quiet) ShowMessage(nullptr, L"ERROR IN SORT ROUTINE:\r\n13\tType mismatch");
      return false;
    }
    keyed.push_back({*value, &row});
  }
  SortRows(keyed, order, &Keyed::value);

  std::vector<Cells> sorted;
  for (const auto& [value, cells] : keyed) {
    std::wstring& cell = (*cells)[column];
    if (type == SortType::kNumber) {
      cell = NumberCell(value, column);
    } else if (!options.date_picture.empty()) {
      if (const auto time = win::ParseDateTime(cell)) {
        cell = win::DateText(*time, options.date_picture);
      }
    }
    sorted.push_back(std::move(*cells));
  }
  rows = std::move(sorted);
  return true;
}

}  // namespace ui
