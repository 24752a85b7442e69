// OLE drag and drop for a windowless item, which only passes the system's calls on as events.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/element.h"

struct IDataObject;

namespace controls {

class DragDrop {
 public:
  enum class DragState { kEnter, kLeave, kOver };

  struct Drag {
    IDataObject* data;
    DWORD effect;     // The DROPEFFECT_ bits on offer; the handler leaves the one it takes.
    ui::Mouse mouse;  // From the item's corner.
    DragState state;
  };

  DragDrop(const DragDrop&) = delete;
  DragDrop& operator=(const DragDrop&) = delete;

  // Runs a drag from the item, if OLEStartDrag allows any effect.
  void OLEDrag();
  // Whether the item takes part in drags that pass over it.
  void SetOLEDropMode(bool manual);

  ui::Event<IDataObject*, DWORD&> OLEStartDrag;  // Fill the data and allow effects.
  ui::Event<IDataObject*, WORD> OLESetData;      // A format set without a medium is wanted.
  ui::Event<DWORD, bool&> OLEGiveFeedback;       // The effect, and "use the default cursors".
  ui::Event<DWORD> OLECompleteDrag;
  ui::Event<Drag&> OLEDragOver;
  ui::Event<Drag&> OLEDragDrop;

 protected:
  explicit DragDrop(ui::Item& item) : item_(item) {}
  ~DragDrop() = default;

 private:
  class Target;
  class Registration;

  ui::Item& item_;
  std::shared_ptr<Registration> registration_;  // Shared by the items of one container.
};

}  // namespace controls
