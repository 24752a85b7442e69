#include "ui/tree_view.h"

#include <uxtheme.h>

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
                 .iSelectedImage = node.image,
                 .cChildren = node.expandable,
                 .lParam = node.data};
  return reinterpret_cast<Node>(Send(TVM_INSERTITEMW, 0, &insert));
}

LPARAM TreeView::data(Node node) const {
  TVITEMW item{.mask = TVIF_PARAM, .hItem = node};
  return node && Send(TVM_GETITEMW, 0, &item) ? item.lParam : 0;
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
