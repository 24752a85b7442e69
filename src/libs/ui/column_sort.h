// Sorting the rows behind a list view by the column whose heading was clicked.
//
//   list_.ColumnClick = [this](int column) {
//     const SortOrder order = sort_.Choose(column);
//     if (column == kSize) SortRows(rows_, order, &Row::size);
//     if (column == kName) SortRows(rows_, order, &Row::name);
//   };
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "win/text.h"

namespace ui {

class ListView;

enum class SortOrder { kAscending, kDescending };

// A list's sort column and its arrow.
class ColumnSort {
 public:
  explicit ColumnSort(ListView& list) : list_(list) {}

  // A new column starts ascending, and the same one again turns round. Drops the selection, which
  // would pass to another row, and has the list repainted.
  SortOrder Choose(int column);
  void Reset();

 private:
  ListView& list_;
  int column_ = -1;
  SortOrder order_ = SortOrder::kAscending;
};

// `key` gives a row's text, number or time stamp. Rows with equal keys keep their order.
template <class Row, class Key>
void SortRows(std::vector<Row>& rows, SortOrder order, Key key) {
  const auto before = [](const auto& a, const auto& b) {
    if constexpr (std::is_convertible_v<decltype(a), std::wstring_view>) {
      return win::CompareForDisplay(a, b) < 0;
    } else {
      return a < b;
    }
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    const bool ascending = order == SortOrder::kAscending;
    return before(std::invoke(key, ascending ? a : b), std::invoke(key, ascending ? b : a));
  });
}

enum class SortType { kText, kNumber, kDate };
using Cells = std::vector<std::wstring>;

struct SortOptions {
  bool quiet = false;              // No error box.
  std::wstring_view date_picture;  // A date sort writes its cells back in this form: "MM/dd/yyyy".
};

// For rows that exist only as texts. An empty cell comes first. A number sort writes its cells
// back: grouped in the first column, plain in the others, where 0 becomes empty. A cell that is
// no number or date brings an error box and false, and nothing changes.
bool SortListView(std::vector<Cells>& rows, size_t column, SortOrder order, SortType type,
                  const SortOptions& options = {});

}  // namespace ui
