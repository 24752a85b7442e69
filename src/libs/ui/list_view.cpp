#include "ui/list_view.h"

#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "ui/container.h"
#include "win/handle.h"
#include "win/text.h"

namespace ui {
namespace {

// Posted, so that the steps of one change of selection raise one event.
constexpr UINT kSelectionSettled = WM_APP + 0x3F01;

DWORD StyleFor(const ListView::Args& args) {
  return WS_TABSTOP | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS |
         (args.icons ? LVS_ICON | LVS_AUTOARRANGE : LVS_REPORT) |
         (args.multi_select ? 0 : LVS_SINGLESEL) | (args.header ? 0 : LVS_NOCOLUMNHEADER);
}

int FocusedRow(HWND list) { return ListView_GetNextItem(list, -1, LVNI_FOCUSED); }

}  // namespace

ListView::ListView(Container& parent, const Args& args)
    : Control(&parent, Basics::Of(args),
              {WC_LISTVIEWW, StyleFor(args), args.border ? DWORD{WS_EX_CLIENTEDGE} : 0}),
      check_boxes_(args.check_boxes),
      icons_(args.icons) {
  SetWindowTheme(hwnd(), L"Explorer", nullptr);
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
       LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP |
           (args.check_boxes ? LVS_EX_CHECKBOXES : 0) | (args.grid_lines ? LVS_EX_GRIDLINES : 0));
  if (args.check_boxes) Send(LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK);
  SetColumns(args.columns.empty() ? std::vector<Column>(1) : args.columns);
}

void ListView::SetColumns(const std::vector<Column>& columns) {
  constexpr int kByAlign[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER};
  for (size_t i = columns_.size(); i > 0; --i) Send(LVM_DELETECOLUMN, i - 1);
  columns_ = columns;
  for (Column& column : columns_) {
    // Wine's header clips a heading to its measured width, and a hinted last letter may ink beyond
    // it; a trailing blank gives that ink its room.
    std::wstring heading = column.title;
    if (!heading.empty() && heading.back() != L' ') heading += L' ';
    const LVCOLUMNW description{.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT,
                                .fmt = kByAlign[static_cast<int>(column.align)],
                                .cx = ToPixels(column.width),
                                .pszText = heading.data()};
    Send(LVM_INSERTCOLUMNW, &column - columns_.data(), &description);
  }
  ShareWidth();
}

void ListView::ShareWidth() {
  constexpr int kNarrowest = 60;
  constexpr int kBorders = 4;
  // Room is kept for the scroll bar, so that its coming does not bring the other one too.
  int left = ToPixels(bounds().width) - kBorders - GetSystemMetrics(SM_CXVSCROLL);
  std::vector<size_t> sharing;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].width == 0) {
      sharing.push_back(i);
    } else {
      left -= static_cast<int>(Send(LVM_GETCOLUMNWIDTH, i));
    }
  }
  for (const size_t column : sharing) {
    Send(LVM_SETCOLUMNWIDTH, column, std::max(kNarrowest, left / static_cast<int>(sharing.size())));
  }
}

void ListView::OnBoundsChanged(const Box& old) {
  Control::OnBoundsChanged(old);
  if (old.width != bounds().width) ShareWidth();
}

void ListView::ShowSortOrder(int column, bool ascending) {
  const HWND header = ListView_GetHeader(hwnd());
  for (int i = 0; i < std::ssize(columns_); ++i) {
    HDITEMW heading{.mask = HDI_FORMAT};
    Header_GetItem(header, i, &heading);
    heading.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (i == column) heading.fmt |= ascending ? HDF_SORTUP : HDF_SORTDOWN;
    Header_SetItem(header, i, &heading);
  }
}

void ListView::SetView(DWORD view) {
  icons_ = view == LV_VIEW_ICON;
  SetStyle(LVS_AUTOARRANGE, true);
  Send(LVM_SETVIEW, view);
}

void ListView::SetImages(HIMAGELIST images) {
  Send(LVM_SETIMAGELIST, icons_ ? LVSIL_NORMAL : LVSIL_SMALL, images);
  if (check_boxes_ && !icons_) CentreCheckBoxes(images);
}

// Wine draws a row's check box at the top of a row that a taller picture makes high, so the boxes
// get pictures of the row's height with the box in their middle.
void ListView::CentreCheckBoxes(HIMAGELIST images) {
  constexpr int kBox = 16;
  constexpr COLORREF kClear = RGB(255, 0, 255);
  int width = 0;
  int height = 0;
  if (!images || !ImageList_GetIconSize(images, &width, &height) || height <= kBox) return;
  check_images_.reset(ImageList_Create(kBox, height, ILC_COLOR32 | ILC_MASK, 2, 0));
  const win::UniqueDC dc(CreateCompatibleDC(nullptr));
  const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = kBox,
                                        .biHeight = -height,
                                        .biPlanes = 1,
                                        .biBitCount = 32}};
  for (const UINT state : {0u, UINT{DFCS_CHECKED}}) {
    void* bits = nullptr;
    const win::UniqueBitmap picture(
        CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
      const win::Selected selected(dc.get(), picture.get());
      const RECT whole{0, 0, kBox, height};
      const win::UniqueBrush clear(CreateSolidBrush(kClear));
      FillRect(dc.get(), &whole, clear.get());
      const int top = (height - kBox) / 2;
      RECT box{1, top + 1, kBox - 1, top + kBox - 1};
      DrawFrameControl(dc.get(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_MONO | state);
    }
    ImageList_AddMasked(check_images_.get(), picture.get(), kClear);
  }
  Send(LVM_SETIMAGELIST, LVSIL_STATE, check_images_.get());
}

void ListView::SetRowCount(size_t count) {
  const int before = std::exchange(row_count_, static_cast<int>(count));
  if (row_count_ != before) {
    Send(LVM_SETITEMCOUNT, count, row_count_ > before && !icons_ ? LVSICF_NOSCROLL : 0);
  }
  if (row_count_ < before) PostMessageW(hwnd(), kSelectionSettled, 0, 0);
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void ListView::InvalidateRow(int row) { Send(LVM_REDRAWITEMS, row, row); }

void ListView::EnsureVisible(int row) {
  if (Holds(row)) Send(LVM_ENSUREVISIBLE, row, FALSE);
}

int ListView::selected() const {
  const int row = ListView_GetNextItem(hwnd(), -1, LVNI_SELECTED);
  return Holds(row) ? row : -1;
}

std::vector<int> ListView::selection() const {
  std::vector<int> rows;
  for (int row = selected(); Holds(row); row = ListView_GetNextItem(hwnd(), row, LVNI_SELECTED)) {
    rows.push_back(row);
  }
  return rows;
}

void ListView::SetRowState(int row, UINT state, UINT mask) {
  const LVITEMW change{.state = state, .stateMask = mask};
  Send(LVM_SETITEMSTATE, row, &change);
}

void ListView::Select(int row) {
  SetRowState(-1, 0, LVIS_SELECTED);
  if (Holds(row)) SetRowState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EnsureVisible(row);
  NoteSelection();
}

void ListView::SelectAll() {
  SetRowState(-1, LVIS_SELECTED, LVIS_SELECTED);
  NoteSelection();
}

void ListView::NoteSelection() {
  const std::pair now(selected(), static_cast<int>(Send(LVM_GETSELECTEDCOUNT)));
  if (std::exchange(noted_selection_, now) != now) SelectionChanged();
}

int ListView::RowAt(POINT client) const {
  LVHITTESTINFO hit{.pt = client};
  Send(LVM_HITTEST, 0, &hit);
  return Holds(hit.iItem) ? hit.iItem : -1;
}

void ListView::Describe(LVITEMW& cell) {
  if (!Holds(cell.iItem)) return;
  if (cell.mask & LVIF_TEXT && CellText && cell.iSubItem < std::ssize(columns_)) {
    cell_ = CellText(cell.iItem, cell.iSubItem);
    if (painting_) FitCell(cell.iItem, cell.iSubItem);
    // Windows may still read a lent text after its next request, so we lend only what does not fit.
    if (cell.pszText && std::ssize(cell_) < cell.cchTextMax) {
      std::copy_n(cell_.c_str(), cell_.size() + 1, cell.pszText);
    } else {
      cell.pszText = cell_.data();
    }
  }
  if (cell.iSubItem != 0) return;
  if (cell.mask & LVIF_IMAGE) cell.iImage = RowImage ? RowImage(cell.iItem) : I_IMAGENONE;
  if (check_boxes_) {
    const bool checked = RowChecked && RowChecked(cell.iItem);
    cell.mask |= LVIF_STATE;
    cell.stateMask |= LVIS_STATEIMAGEMASK;
    cell.state = (cell.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  }
}

// Wine cuts a text that is too long for its cell at the cell's edge, often within a letter, where
// Windows ends it in "…". So while the list paints, and only then, such a text is given already
// ended so; the label tip, a search and other programs still get it whole.
void ListView::FitCell(int row, int column) {
  // What Windows leaves between a cell's edges and its text.
  constexpr int kPadding = 12;
  // The cells of a column are alike, so one row's is asked for once each paint. Wine asks for the
  // text again while it finds the cell.
  int& width = cell_widths_[column];
  if (width == kUnknownWidth) {
    if (std::exchange(measuring_, true)) return;
    RECT cell{.left = LVIR_LABEL, .top = column};
    const bool found = Send(LVM_GETSUBITEMRECT, row, &cell);
    measuring_ = false;
    if (!found) return;
    width = cell.right - cell.left - kPadding;
  }
  Font cell_font = font();
  cell_font.bold = cell_font.bold || (CellLook && CellLook(row, column).bold);
  ruler_->SetFont(cell_font);
  cell_ = ruler_->Fit(cell_, width);
}

LRESULT ListView::Style(NMLVCUSTOMDRAW& draw) {
  const int row = static_cast<int>(draw.nmcd.dwItemSpec);
  if (draw.nmcd.dwDrawStage == CDDS_POSTPAINT) {
    painting_ = false;
    return CDRF_DODEFAULT;
  }
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
    painting_ = ListView_GetView(hwnd()) == LV_VIEW_DETAILS;
    if (painting_ && !ruler_) ruler_.emplace();
    cell_widths_.assign(columns_.size(), kUnknownWidth);
    return CDRF_NOTIFYPOSTPAINT | (CellLook ? CDRF_NOTIFYITEMDRAW : 0);
  }
  if (!CellLook) return CDRF_DODEFAULT;
  if (!(draw.nmcd.dwDrawStage & CDDS_ITEM) || !Holds(row)) return CDRF_DODEFAULT;

  const RowLook look = CellLook(row, draw.nmcd.dwDrawStage & CDDS_SUBITEM ? draw.iSubItem : 0);
  draw.clrText = PlainColor(look.color == CLR_DEFAULT ? SystemColor(COLOR_WINDOWTEXT) : look.color);
  draw.clrTextBk = PlainColor(look.back == CLR_DEFAULT ? SystemColor(COLOR_WINDOW) : look.back);
  Font cell_font = font();
  cell_font.bold = cell_font.bold || look.bold;
  SelectObject(draw.nmcd.hdc, cell_font.handle());
  return CDRF_NEWFONT | CDRF_NOTIFYSUBITEMDRAW;
}

LRESULT ListView::FindRow(const NMLVFINDITEMW& search) const {
  if (!(search.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !CellText) return -1;
  for (int i = 0; i < row_count_; ++i) {
    const int row = (std::max(search.iStart, 0) + i) % row_count_;
    if (win::StartsWithNoCase(CellText(row, 0), search.lvfi.psz)) return row;
  }
  return -1;
}

void ListView::Toggle(int row) {
  // The handler may ask a question first, so the row is repainted only afterwards.
  const auto alive = lifetime();
  RowToggled(row);
  if (!alive.expired()) InvalidateRow(row);
}

void ListView::Clicked(const NMITEMACTIVATE& click, bool twice) {
  LVHITTESTINFO hit{.pt = click.ptAction};
  Send(LVM_HITTEST, 0, &hit);
  NoteSelection();
  if (!Holds(hit.iItem)) return;
  if (check_boxes_ && (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON) return Toggle(hit.iItem);
  twice ? RowActivated(hit.iItem) : RowClick(hit.iItem);
}

void ListView::OnKeyDown(Key& key) {
  Control::OnKeyDown(key);
  if (key.handled) return;
  const bool several = !(GetWindowLongW(hwnd(), GWL_STYLE) & LVS_SINGLESEL);
  if (key.code == VK_SPACE && check_boxes_ && selected() < 0) Select(FocusedRow(hwnd()));
  if (key.code == VK_SPACE && check_boxes_ && selected() >= 0) {
    key.handled = true;
    // Several rows all take the state that the first one gets.
    const bool before = RowChecked && RowChecked(selected());
    for (const int row : selection()) {
      if (Holds(row) && (!RowChecked || RowChecked(row) == before)) Toggle(row);
    }
  } else if (key.code == VK_RETURN && selected() >= 0) {
    key.handled = true;
    RowActivated(selected());
  } else if (key.code == 'A' && key.shift == kControlKey && several) {
    key.handled = true;
    SelectAll();
  }
}

void ListView::AskForMenu(LPARAM where) {
  POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  if (at.x == -1 && at.y == -1) {
    RECT label{.left = LVIR_LABEL};
    if (!Send(LVM_GETITEMRECT, selected(), &label)) label = {};
    at = {label.left, label.bottom};
    ClientToScreen(hwnd(), &at);
  }
  NoteSelection();
  ContextMenu(at);
}

std::optional<LRESULT> ListView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kSelectionSettled) {
    selecting_ = false;
    NoteSelection();
    return 0;
  }
  if (message == WM_CONTEXTMENU) {
    AskForMenu(lparam);
    return 0;
  }
  return Control::OnMessage(message, wparam, lparam);
}

std::optional<LRESULT> ListView::OnNotify(NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW:
      Describe(reinterpret_cast<NMLVDISPINFOW&>(header).item);
      return 0;
    case NM_CUSTOMDRAW:
      return Style(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    case LVN_ODFINDITEMW:
      return FindRow(reinterpret_cast<NMLVFINDITEMW&>(header));
    case LVN_ITEMCHANGED:
    case LVN_ODSTATECHANGED:
      if (!std::exchange(selecting_, true)) PostMessageW(hwnd(), kSelectionSettled, 0, 0);
      return 0;
    case NM_CLICK:
    case NM_DBLCLK:
      Clicked(reinterpret_cast<NMITEMACTIVATE&>(header), header.code == NM_DBLCLK);
      return 0;
    case NM_SETFOCUS:
      // With no focused row, nothing would show that Tab has arrived.
      if (GetKeyState(VK_TAB) < 0 && FocusedRow(hwnd()) < 0 && row_count_ > 0) {
        SetRowState(ListView_GetTopIndex(hwnd()), LVIS_FOCUSED, LVIS_FOCUSED);
      }
      return std::nullopt;
    case LVN_COLUMNCLICK:
      ColumnClick(reinterpret_cast<NMLISTVIEW&>(header).iSubItem);
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace ui
