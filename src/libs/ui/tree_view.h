// The standard tree view. Each node carries a number that its form gives meaning to.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "ui/control.h"

namespace ui {

class TreeView : public Control {
 public:
  using Node = HTREEITEM;

  struct Args {
    Box at;
    Caption text;  // Not shown; it names the tree for screen readers and tests.
    Font font;
    bool lines = true;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  struct NodeArgs {
    Caption text;
    Node parent = nullptr;
    LPARAM data = 0;
    int image = I_IMAGENONE;
    bool expandable = false;  // Shows the button before Expanding has added any child.
    std::optional<int> selected_image;
  };

  TreeView(Container& parent, const Args& args);

  Node Add(const NodeArgs& node);
  void Clear() { Send(TVM_DELETEITEM, 0, TVI_ROOT); }
  void Expand(Node node) { Send(TVM_EXPAND, TVE_EXPAND, node); }
  bool HasChildren(Node node) const { return Send(TVM_GETNEXTITEM, TVGN_CHILD, node) != 0; }
  LPARAM data(Node node) const;
  Node selected() const { return reinterpret_cast<Node>(Send(TVM_GETNEXTITEM, TVGN_CARET)); }
  void Select(Node node) { Send(TVM_SELECTITEM, TVGN_CARET, node); }
  // The tree does not own them.
  void SetImages(HIMAGELIST images) { Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images); }

  Event<> SelectionChanged;
  Event<Node> Expanding;
  // Enter, or a double click on a node without children.
  Event<> NodeActivated;
  // A right click, which selects the node under it, or the menu key; with a screen point.
  Event<POINT> ContextMenu;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnKeyDown(Key& key) override;
  bool WantsKey(UINT code) const override { return code == VK_RETURN && NodeActivated; }
  std::optional<LRESULT> OnNotify(NMHDR& header) override;

 private:
  Node NodeAt(LPARAM client_point) const;
  void AskForMenu(POINT client);
};

}  // namespace ui
