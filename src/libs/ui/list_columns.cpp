#include "ui/list_columns.h"

#include <algorithm>

#include "ui/list_view.h"

namespace ui {
namespace {

// Pixels.
constexpr int kWidest = 420;
constexpr int kPadding = 18;
constexpr int kPictureWidth = 20;

int TextWidth(const ListView& list, std::wstring_view text) {
  return MeasureText(text, list.font(), DT_SINGLELINE | DT_NOPREFIX).cx;
}

std::wstring Heading(const ListView& list, int column) {
  wchar_t text[MAX_PATH] = {};
  LVCOLUMNW description{.mask = LVCF_TEXT, .pszText = text, .cchTextMax = MAX_PATH};
  list.Send(LVM_GETCOLUMNW, column, &description);
  return text;
}

// A virtual list would measure only the rows in view, and measuring every row is slow.
std::wstring LongestCell(const ListView& list, int column) {
  std::wstring longest;
  for (int row = 0; row < list.row_count(); ++row) {
    std::wstring text = list.CellText(row, column);
    if (text.size() > longest.size()) longest = std::move(text);
  }
  return longest;
}

}  // namespace

void SizeListViewColumns(ListView& list) {
  const int columns = Header_GetItemCount(ListView_GetHeader(list.hwnd()));
  std::vector<std::wstring> longest;
  for (int column = 0; column < columns; ++column) longest.push_back(LongestCell(list, column));
  SizeListViewColumns(list, {longest.begin(), longest.end()});
}

void SizeListViewColumns(ListView& list, const std::vector<std::wstring_view>& longest_cells) {
  const int columns = Header_GetItemCount(ListView_GetHeader(list.hwnd()));
  int room = list.client_size().cx;
  for (int column = 0; column < columns; ++column) {
    const size_t index = static_cast<size_t>(column);
    int width = index < longest_cells.size() ? TextWidth(list, longest_cells[index]) : 0;
    if (column == 0) width += (!!list.RowImage + !!list.RowChecked) * kPictureWidth;
    width = std::min(kWidest, std::max(width, TextWidth(list, Heading(list, column))) + kPadding);
    if (column == columns - 1) width = std::max(width, room);
    // The list repaints at each change, which is slow while it grows.
    if (list.Send(LVM_GETCOLUMNWIDTH, column) != width)
      list.Send(LVM_SETCOLUMNWIDTH, column, width);
    room -= width;
  }
}

}  // namespace ui
