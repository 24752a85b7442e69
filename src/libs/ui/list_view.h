// A virtual list view: it holds no rows, and asks for what it shows.
//
//   list_.CellText = [this](int row, int column) { return Describe(findings_[row], column); };
//   list_.SetRowCount(findings_.size());
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/font.h"
#include "win/handle.h"

namespace ui {

class ListView : public Control {
 public:
  struct Column {
    Caption title;
    int width = 0;  // Twips. Columns of 0 share what the others leave.
    Align align = Align::kLeft;
  };

  struct RowLook {
    COLORREF color = CLR_DEFAULT;
    COLORREF back = CLR_DEFAULT;
    bool bold = false;
  };

  struct Args {
    Box at;
    Caption text;  // Not shown; it names the list for screen readers and tests.
    Font font;
    std::vector<Column> columns;
    bool check_boxes = false;
    bool multi_select = false;
    bool header = true;
    bool grid_lines = false;
    bool border = true;
    bool icons = false;  // Large icons in place of rows.
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  ListView(Container& parent, const Args& args);

  // Rows are counted from 0, and -1 is no row. Only CellText is required.
  std::function<std::wstring(int row, int column)> CellText;
  std::function<int(int row)> RowImage;
  std::function<bool(int row)> RowChecked;
  std::function<RowLook(int row, int column)> CellLook;

  int row_count() const { return row_count_; }
  // Keeps the scroll position and the selection, and repaints. Call it as soon as rows are gone.
  void SetRowCount(size_t count);
  void InvalidateRow(int row);
  void EnsureVisible(int row);

  int selected() const;  // The first selected row.
  std::vector<int> selection() const;
  // Selects this row alone, or none, and raises SelectionChanged if that is a change.
  void Select(int row);
  void SelectAll();
  int RowAt(POINT client) const;

  void SetColumns(const std::vector<Column>& columns);
  // Draws the arrow in this column's heading and in no other.
  void ShowSortOrder(int column, bool ascending);
  // LV_VIEW_DETAILS, LV_VIEW_ICON, LV_VIEW_SMALLICON or LV_VIEW_LIST. Call SetImages afterwards.
  void SetView(DWORD view);
  // The list does not own them.
  void SetImages(HIMAGELIST images);

  // The user wants the row's tick turned over; the handler changes what RowChecked gives.
  Event<int> RowToggled;
  // By mouse, keyboard or Select.
  Event<> SelectionChanged;
  Event<int> RowClick;
  // A double click or Enter.
  Event<int> RowActivated;
  Event<int> ColumnClick;
  // A right click or the menu key, with the screen point to show a menu at.
  Event<POINT> ContextMenu;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  std::optional<LRESULT> OnNotify(NMHDR& header) override;
  void OnBoundsChanged(const Box& old) override;
  void OnKeyDown(Key& key) override;
  bool WantsKey(UINT code) const override { return code == VK_RETURN && RowActivated; }

 private:
  bool Holds(int row) const { return row >= 0 && row < row_count_; }
  void Describe(LVITEMW& cell);
  void FitCell(int row, int column);
  void CentreCheckBoxes(HIMAGELIST images);
  LRESULT Style(NMLVCUSTOMDRAW& draw);
  LRESULT FindRow(const NMLVFINDITEMW& search) const;
  void Clicked(const NMITEMACTIVATE& click, bool twice);
  void Toggle(int row);
  void NoteSelection();
  void AskForMenu(LPARAM where);
  void SetRowState(int row, UINT state, UINT mask);
  void ShareWidth();

  std::vector<Column> columns_;
  bool check_boxes_;
  bool icons_;
  int row_count_ = 0;
  std::wstring cell_;  // The list reads it after its request has been answered.
  // While the list paints, the texts that it asks for are fitted to their cells.
  bool painting_ = false;
  static constexpr int kUnknownWidth = -1;
  std::vector<int> cell_widths_;
  bool measuring_ = false;
  std::optional<InkRuler> ruler_;
  std::pair<int, int> noted_selection_{-1, 0};  // The first row, and how many.
  bool selecting_ = false;
  win::Unique<HIMAGELIST, ImageList_Destroy> check_images_;
};

}  // namespace ui
