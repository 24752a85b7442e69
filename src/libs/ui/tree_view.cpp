#include "ui/tree_view.h"

#include <uxtheme.h>
#include <windowsx.h>

#include "ui/container.h"

namespace ui {

TreeView::TreeView(Container& parent, const Args& args)
    : Control(&parent, Basics::Of(args),
              {WC_TREEVIEWW,
               WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP |
                   (args.lines ? DWORD{TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS} : 0),
               WS_EX_CLIENTEDGE}) {
  SetWindowTheme(hwnd(), L"Explorer", nullptr);
}

TreeView::Node TreeView::Add(const NodeArgs& node) {
  TVINSERTSTRUCTW insert{.hParent = node.parent, .hInsertAfter = TVI_LAST};
  insert.item = {.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE |
                         (node.expandable ? UINT{TVIF_CHILDREN} : 0),
                 .pszText = const_cast<wchar_t*>(node.text.c_str()),
                 .iImage = node.image,
                 .iSelectedImage = node.selected_image.value_or(node.image),
                 .cChildren = node.expandable,
                 .lParam = node.data};
  return reinterpret_cast<Node>(Send(TVM_INSERTITEMW, 0, &insert));
}

LPARAM TreeView::data(Node node) const {
  TVITEMW item{.mask = TVIF_PARAM, .hItem = node};
  return node && Send(TVM_GETITEMW, 0, &item) ? item.lParam : 0;
}

TreeView::Node TreeView::NodeAt(LPARAM client_point) const {
  TVHITTESTINFO hit{.pt = {GET_X_LPARAM(client_point), GET_Y_LPARAM(client_point)}};
  Send(TVM_HITTEST, 0, &hit);
  return hit.flags & TVHT_ONITEM ? hit.hItem : nullptr;
}

void TreeView::AskForMenu(POINT client) {
  ClientToScreen(hwnd(), &client);
  ContextMenu(client);
}

void TreeView::OnKeyDown(Key& key) {
  Control::OnKeyDown(key);
  if (key.handled || !WantsKey(key.code)) return;
  key.handled = true;
  NodeActivated();
}

std::optional<LRESULT> TreeView::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDBLCLK && NodeActivated) {
    // A node with children folds and unfolds instead.
    if (const Node node = NodeAt(lparam); node && !HasChildren(node)) {
      Select(node);
      NodeActivated();
      return 0;
    }
  }
  if (message == WM_RBUTTONDOWN && ContextMenu) {
    Focus();
    if (const Node node = NodeAt(lparam)) Select(node);
    return 0;
  }
  if (message == WM_RBUTTONUP && ContextMenu) {
    AskForMenu({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    return 0;
  }
  if (message == WM_CONTEXTMENU && ContextMenu) {
    RECT label{};
    if (!selected() || !TreeView_GetItemRect(hwnd(), selected(), &label, TRUE)) label = {};
    AskForMenu({label.left, label.bottom});
    return 0;
  }
  return Control::OnMessage(message, wparam, lparam);
}

std::optional<LRESULT> TreeView::OnNotify(NMHDR& header) {
  const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
  if (header.code == TVN_SELCHANGEDW) SelectionChanged();
  if (header.code == TVN_ITEMEXPANDINGW && change.action & TVE_EXPAND) {
    Expanding(change.itemNew.hItem);
  }
  return std::nullopt;
}

}  // namespace ui
