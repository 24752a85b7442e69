// Lists, trees, tab strips and date pickers of another process.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "support/driver/plumbing.h"
#include "win/text.h"

namespace support {
namespace {

using driver::RemoteMemory;

// RowCount uses these values as indexes into its table of messages, so the order here and there
// must agree.
enum class Kind { kListView, kTree, kListBox, kCombo, kTabs };

// In the check boxes of lists and trees, state image 1 is the empty box and 2 the ticked one. The
// index sits from bit 12 on, so this is 0x2000.
constexpr UINT kCheckedImage = INDEXTOSTATEIMAGEMASK(2);

Kind KindOf(const Window& list) {
  constexpr std::pair<const wchar_t*, Kind> kKinds[] = {{WC_LISTVIEWW, Kind::kListView},
                                                        {WC_TREEVIEWW, Kind::kTree},
                                                        {WC_LISTBOXW, Kind::kListBox},
                                                        {WC_COMBOBOXW, Kind::kCombo},
                                                        {WC_TABCONTROLW, Kind::kTabs}};
  const std::wstring name = list.ClassName();
  for (const auto& [class_name, kind] : kKinds) {
    if (win::EqualsNoCase(name, class_name)) return kind;
  }
  // Reached only when no class matches, so callers can rely on getting a valid kind.
  driver::Fail("A window of class \"" + win::ToUtf8(name) + "\" has no rows");
}

POINT CentreOf(const RECT& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

// Walks the siblings from `first` and descends into each one's children before moving on.
// Collapsed nodes are included: A with children A1 and A2, followed by B, gives rows 0 to 3 in the
// order A, A1, A2, B.
void CollectNodes(const Window& tree, LPARAM first, std::vector<LPARAM>& nodes) {
  for (LPARAM node = first; node; node = tree.Send(TVM_GETNEXTITEM, TVGN_NEXT, node)) {
    nodes.push_back(node);
    CollectNodes(tree, tree.Send(TVM_GETNEXTITEM, TVGN_CHILD, node), nodes);
  }
}

std::vector<LPARAM> Nodes(const Window& tree) {
  std::vector<LPARAM> nodes;
  CollectNodes(tree, tree.Send(TVM_GETNEXTITEM, TVGN_ROOT), nodes);
  return nodes;
}

Window HeaderOf(const Window& list) {
  return Window(reinterpret_cast<HWND>(list.Send(LVM_GETHEADER)));
}

std::wstring BoxText(const Window& box, UINT get_length, UINT get_text, int row) {
  // A row that does not exist gives a length of -1, which becomes an empty text.
  std::wstring text(std::max<LRESULT>(box.Send(get_length, row), 0), L'\0');
  // The system carries the text of these box messages between processes itself, so a local buffer
  // will do.
  box.Send(get_text, row, reinterpret_cast<LPARAM>(text.data()));
  return text;
}

// Reads many rows of one list with one block of remote memory.
class RowReader {
 public:
  // The nodes and the column count are taken once, here. A reader is therefore good for one pass
  // over the rows, and a list that may have changed needs a new one.
  explicit RowReader(const Window& list) : list_(list), kind_(KindOf(list)), memory_(list.hwnd()) {
    if (kind_ == Kind::kTree) nodes_ = Nodes(list);
    if (kind_ == Kind::kListView) {
      // A list without a header or columns still has item text, so it counts as having one column.
      columns_ = std::max(1, static_cast<int>(HeaderOf(list).Send(HDM_GETITEMCOUNT)));
    }
  }

  Row Cells(int row) {
    Row cells;
    for (int column = 0; column < columns_; ++column) cells.push_back(Cell(row, column));
    return cells;
  }

  // `column` matters only for list views. Boxes are read directly; the other kinds need a record
  // in the list's own process.
  std::wstring Cell(int row, int column) {
    constexpr int kLength = RemoteMemory::kTextLength;
    switch (kind_) {
      case Kind::kListBox:
        return BoxText(list_, LB_GETTEXTLEN, LB_GETTEXT, row);
      case Kind::kCombo:
        return BoxText(list_, CB_GETLBTEXTLEN, CB_GETLBTEXT, row);
      case Kind::kListView:
        return Read(LVM_GETITEMTEXTW, row, LVITEMW{.iSubItem = column, .cchTextMax = kLength});
      case Kind::kTabs:
        return Read(TCM_GETITEMW, row, TCITEMW{.mask = TCIF_TEXT, .cchTextMax = kLength});
      case Kind::kTree:
        // The tree may have grown since its nodes were collected, so a row past them reads as
        // empty.
        if (row >= std::ssize(nodes_)) return {};
        return Read(TVM_GETITEMW, 0,
                    TVITEMW{.mask = TVIF_TEXT,
                            .hItem = reinterpret_cast<HTREEITEM>(nodes_[row]),
                            .cchTextMax = kLength});
    }
    return {};
  }

  Row Headings() {
    Row headings;
    for (int column = 0; column < columns_; ++column) {
      std::wstring heading =
          Read(LVM_GETCOLUMNW, column,
               LVCOLUMNW{.mask = LVCF_TEXT, .cchTextMax = RemoteMemory::kTextLength});
      // The blank that a list puts after a heading, to give its last letter room, shows nothing.
      if (heading.ends_with(L' ')) heading.pop_back();
      headings.push_back(std::move(heading));
    }
    return headings;
  }

 private:
  template <class Record>
  std::wstring Read(UINT message, WPARAM wparam, Record record) {
    record.pszText = memory_.text();
    // The control may answer by pointing `pszText` at a buffer of its own, so the address is taken
    // from the record that Send has read back. A result of 0 means no text.
    return memory_.Send(message, wparam, record) ? memory_.ReadText(record.pszText) : L"";
  }

  // Held by reference: the window has to outlive the reader.
  const Window& list_;
  Kind kind_;
  RemoteMemory memory_;
  std::vector<LPARAM> nodes_;
  int columns_ = 1;
};

bool IsOnCheckBox(RemoteMemory& memory, Kind kind, POINT at) {
  if (kind == Kind::kTree) {
    TVHITTESTINFO hit{.pt = at};
    memory.Send(TVM_HITTEST, 0, hit);
    return hit.flags & TVHT_ONITEMSTATEICON;
  }
  LVHITTESTINFO hit{.pt = at};
  memory.Send(LVM_HITTEST, 0, hit);
  // LVHT_ONITEM combines the flags for icon, label and state image. Requiring equality with the
  // last one rules out hits on the icon or the text.
  return (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON;
}

}  // namespace

int Window::RowCount() const {
  // In the order of Kind, whose value picks the message.
  constexpr UINT kCounts[] = {LVM_GETITEMCOUNT, TVM_GETCOUNT, LB_GETCOUNT, CB_GETCOUNT,
                              TCM_GETITEMCOUNT};
  return static_cast<int>(Send(kCounts[static_cast<int>(KindOf(*this))]));
}

Row Window::Cells(int row) const { return RowReader(*this).Cells(row); }

Row Window::Headings() const { return RowReader(*this).Headings(); }

std::vector<Row> Window::Rows() const {
  // One reader serves the whole loop, so the remote memory is set up once and not for each row.
  RowReader reader(*this);
  std::vector<Row> rows;
  for (int row = 0, count = RowCount(); row < count; ++row) rows.push_back(reader.Cells(row));
  return rows;
}

std::vector<std::wstring> Window::Column(int column) const {
  RowReader reader(*this);
  std::vector<std::wstring> cells;
  for (int row = 0, count = RowCount(); row < count; ++row) {
    cells.push_back(reader.Cell(row, column));
  }
  return cells;
}

int Window::FindRow(const Caption& cell) const {
  // Lives outside the condition, so that the row where the search stopped is still known after the
  // wait.
  int row = 0;
  const auto matches = [&](const std::wstring& text) { return Caption(text).text == cell.text; };
  WaitUntil(
      [&] {
        // Built anew for each try, because rows, nodes and columns can change while waiting.
        RowReader reader(*this);
        const int count = RowCount();
        for (row = 0; row < count; ++row) {
          if (std::ranges::any_of(reader.Cells(row), matches)) return true;
        }
        return false;
      },
      "a row holds \"" + win::ToUtf8(cell.text) + "\"");
  return row;
}

void Window::WaitRowCount(int count) const {
  if (Eventually([&] { return RowCount() == count; })) return;
  driver::Fail("The list has " + std::to_string(RowCount()) + " rows, not " +
               std::to_string(count));
}

int Window::SelectedRow() const {
  switch (KindOf(*this)) {
    case Kind::kListView:
      // Starting from -1 searches from the top, so the first of several selected rows is given, or
      // -1 if there is none.
      return static_cast<int>(Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED));
    case Kind::kListBox:
      return static_cast<int>(Send(LB_GETCURSEL));
    case Kind::kCombo:
      return static_cast<int>(Send(CB_GETCURSEL));
    case Kind::kTabs:
      return static_cast<int>(Send(TCM_GETCURSEL));
    case Kind::kTree:
      break;
  }
  const std::vector<LPARAM> nodes = Nodes(*this);
  // A tree knows its selection as a handle. Its place in the depth-first list is the row number
  // that the other methods use.
  const auto found = std::ranges::find(nodes, Send(TVM_GETNEXTITEM, TVGN_CARET));
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

// Scrolls the row into view, and gives a point on its text.
POINT Window::RowPoint(int row) const {
  // The label's box can be far wider than its text, so the point lies just inside the left edge
  // and not in the middle.
  constexpr int kInset = 6;
  WaitUntil([&] { return row >= 0 && row < RowCount(); }, "there is a row " + std::to_string(row));
  RemoteMemory memory(window_);
  RECT box{};
  switch (KindOf(*this)) {
    case Kind::kListView:
      Send(LVM_ENSUREVISIBLE, row);
      // On the way in, this message reads from `left` which part of the item is wanted, so it has
      // to be set before the send.
      box.left = LVIR_LABEL;
      memory.Send(LVM_GETITEMRECT, row, box);
      // In icon view the text is centred beneath the icon, so the middle of the box is the right
      // spot.
      if ((GetWindowLongW(window_, GWL_STYLE) & LVS_TYPEMASK) == LVS_ICON) break;
      return {box.left + kInset, CentreOf(box).y};
    case Kind::kTree: {
      const LPARAM node = Nodes(*this).at(row);
      Send(TVM_ENSUREVISIBLE, 0, node);
      // The message expects the node's handle in the first bytes of the rectangle that it then
      // fills. TRUE limits the result to the text.
      memcpy(&box, &node, sizeof(node));
      memory.Send(TVM_GETITEMRECT, TRUE, box);
      return {box.left + kInset, CentreOf(box).y};
    }
    case Kind::kTabs:
      memory.Send(TCM_GETITEMRECT, row, box);
      break;
    case Kind::kListBox:
      // Scrolling comes before measuring, or the rectangle would tell where the row used to be.
      Send(LB_SETTOPINDEX, row);
      Send(LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&box));
      break;
    // The rows of a combo box have no place in its window, so this gives (0, 0). SelectRow does
    // not use the point for this kind.
    case Kind::kCombo:
      break;
  }
  return CentreOf(box);
}

void Window::SelectRow(int row, Keys keys) const {
  const POINT at = RowPoint(row);
  if (KindOf(*this) != Kind::kCombo) return ClickAt(at, keys);
  // CB_SETCURSEL does not notify the parent, so the notices that a user's choice would cause are
  // posted by hand. They come after the change, so that the handlers read the new selection.
  Send(CB_SETCURSEL, row);
  driver::PostAndSettle(window_, [&] {
    for (WORD notice : {CBN_SELENDOK, CBN_SELCHANGE}) {
      PostMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), notice),
                   reinterpret_cast<LPARAM>(window_));
    }
  });
}

void Window::DoubleClickRow(int row) const { DoubleClickAt(RowPoint(row)); }

void Window::RightClickRow(int row) const { RightClickAt(RowPoint(row)); }

void Window::ClickHeading(int column) const {
  const Window header = HeaderOf(*this);
  RECT box{};
  RemoteMemory(header.hwnd()).Send(HDM_GETITEMRECT, column, box);
  // The box is in the header's own client coordinates, so the click goes to the header and not to
  // the list.
  header.ClickAt(CentreOf(box));
}

bool Window::IsRowChecked(int row) const {
  // Trees and lists keep the state image in the same bits, so one mask and one comparison serve
  // both. For a tree, a row beyond its nodes throws.
  const LRESULT state = KindOf(*this) == Kind::kTree
                            ? Send(TVM_GETITEMSTATE, Nodes(*this).at(row), TVIS_STATEIMAGEMASK)
                            : Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK);
  return (state & LVIS_STATEIMAGEMASK) == kCheckedImage;
}

void Window::SetRowChecked(int row, bool checked) const {
  constexpr int kStep = 4;
  // Scrolls the row into view, which the hit tests and the click depend on.
  POINT at = RowPoint(row);
  if (IsRowChecked(row) == checked) return;
  RemoteMemory memory(window_);
  const Kind kind = KindOf(*this);
  while (at.x > 0 && !IsOnCheckBox(memory, kind, at)) at.x -= kStep;
  // The walk goes left from the text in steps of 4. Getting to the edge means that no check box
  // was met.
  if (at.x <= 0) driver::Fail("Row " + std::to_string(row) + " has no check box");
  // The first hit is near the box's right edge, so the click goes one step further in. From 46,
  // with a box from 20 to 36, the tries are 42, 38 and 34, and the click lands at 30.
  ClickAt({at.x - kStep, at.y});
}

void Window::ExpandRow(int row) const { Send(TVM_EXPAND, TVE_EXPAND, Nodes(*this).at(row)); }

SYSTEMTIME Window::Date() const {
  SYSTEMTIME date{};
  RemoteMemory(window_).Send(DTM_GETSYSTEMTIME, 0, date);
  return date;
}

void Window::SetDate(const SYSTEMTIME& date) const {
  // Send reads the record back into its argument, so it can't be given the caller's const date.
  SYSTEMTIME copy = date;
  if (!RemoteMemory(window_).Send(DTM_SETSYSTEMTIME, GDT_VALID, copy)) {
    driver::Fail("The picker refuses the date");
  }
}

}  // namespace support
