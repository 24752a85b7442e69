// Fits the columns of a list view to their content.
#pragma once

#include <string_view>
#include <vector>

namespace ui {

class ListView;

// Makes each column as wide as its heading and its longest cell, within a limit that keeps one
// long text from pushing all the others out of sight. The last column takes any room that is left.
void SizeListViewColumns(ListView& list);
// The same, for a caller that knows the longest cell of each column: measuring every row through
// the list is slow.
void SizeListViewColumns(ListView& list, const std::vector<std::wstring_view>& longest_cells);

}  // namespace ui
