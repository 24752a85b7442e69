/*
 * Runs both sides of OLE drag and drop for items that have no window. As a source, OLEDrag() lets
 * handlers fill a Data object and then stays in DoDragDrop() until the drop or the cancel. As a
 * target, the items of a container share one Registration, whose Target turns the window's calls
 * into events of the item under the pointer. Handlers may destroy an item, so both sides watch its
 * lifetime and look again after raising an event.
 */
#include "controls/link_label/drag_drop.h"

#include <windows.h>

#include <ole2.h>
#include <shlobj.h>

#include <map>
#include <vector>

#include "ui/app.h"
#include "ui/container.h"
#include "win/com_object.h"
#include "win/handle.h"

namespace controls {
namespace {

class Source final : public win::ComObject<IDropSource> {
 public:
  // The event is taken by value, so this object does not refer to the item's own member.
  explicit Source(ui::Event<DWORD, bool&> feedback) : feedback_(std::move(feedback)) {}

  // Escape wins over the buttons. The drop comes when neither the left nor the right button is
  // held, so a drag with both goes on until the second is released.
  STDMETHODIMP QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return keys & (MK_LBUTTON | MK_RBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  STDMETHODIMP GiveFeedback(DWORD effect) override {
    bool default_cursors = true;
    ui::Guarded([&] { feedback_(effect, default_cursors); });
    return default_cursors ? DRAGDROP_S_USEDEFAULTCURSORS : S_OK;
  }

 private:
  ui::Event<DWORD, bool&> feedback_;
};

// Formats held in global memory. One that is set without a medium is asked for when it is wanted.
class Data final : public win::ComObject<IDataObject> {
 public:
  explicit Data(ui::Event<IDataObject*, WORD> wanted) : wanted_(std::move(wanted)) {}

  // Asks the handler for a promised format at the first request, passing this object so that the
  // handler can call SetData(). The block is then kept for later requests. If the handler sets
  // nothing, the result is E_FAIL.
  STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
    // This check comes first because blocks_[id] below would otherwise add an entry for an unknown
    // format and so announce it.
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    const CLIPFORMAT id = format->cfFormat;
    if (!blocks_[id]) ui::Guarded([&] { wanted_(this, id); });
    *medium = {.tymed = TYMED_HGLOBAL};
    // The receiver gets its own copy and frees it, as the medium names no other owner; the block
    // here stays valid.
    if (blocks_[id]) medium->hGlobal = OleDuplicateData(blocks_[id].get(), id, GMEM_MOVEABLE);
    return medium->hGlobal ? S_OK : E_FAIL;
  }
  STDMETHODIMP QueryGetData(FORMATETC* format) override {
    const bool held = (format->tymed & TYMED_HGLOBAL) && blocks_.contains(format->cfFormat);
    return held ? S_OK : DV_E_FORMATETC;
  }
  STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override {
    if (medium && medium->tymed != TYMED_HGLOBAL) return DV_E_TYMED;
    const CLIPFORMAT id = format->cfFormat;
    // A null medium leaves an empty block under the key. The key alone makes QueryGetData() and
    // EnumFormatEtc() report the format, and the empty block makes GetData() ask for it.
    blocks_[id].reset(medium ? OleDuplicateData(medium->hGlobal, id, GMEM_MOVEABLE) : nullptr);
    // The block above is a copy, so a medium handed over by the caller is released here, and
    // otherwise stays the caller's.
    if (medium && release) ReleaseStgMedium(medium);
    return S_OK;
  }
  STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> held;
    for (const auto& [id, block] : blocks_) {
      held.push_back({id, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    }
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(held.size()), held.data(), formats);
  }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  std::map<CLIPFORMAT, win::Unique<HGLOBAL, GlobalFree>> blocks_;
  ui::Event<IDataObject*, WORD> wanted_;
};

}  // namespace

// The drop target of a container's window, which finds the item under the pointer.
class DragDrop::Target final : public win::ComObject<IDropTarget> {
 public:
  explicit Target(HWND window) : window_(window) {}

  STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    data_ = win::ComPtr(data);
    return DragOver(keys, at, effect);
  }
  // Moving from one item to another raises kLeave on the first and kEnter on the second. Over the
  // same item it is kOver, and over no item the effect is DROPEFFECT_NONE.
  STDMETHODIMP DragOver(DWORD keys, POINTL at, DWORD* effect) override {
    const bool entering = ItemAt(at) != Current();
    if (entering) Leave();
    // Looked up again, since the handler of kLeave may have hidden or removed items.
    current_ = ItemAt(at);
    // Current() gives null once this expires, so current_ is not followed after its item is gone.
    if (current_) current_alive_ = current_->item_.lifetime();
    *effect = Raise(&DragDrop::OLEDragOver, keys, at, *effect,
                    entering ? DragState::kEnter : DragState::kOver);
    return S_OK;
  }
  STDMETHODIMP DragLeave() override {
    Leave();
    data_.reset();
    return S_OK;
  }
  STDMETHODIMP Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    data_ = win::ComPtr(data);
    *effect = Raise(&DragDrop::OLEDragDrop, keys, at, *effect, DragState::kOver);
    // Cleared first, so that DragLeave() releases the data without raising kLeave after a drop.
    current_ = nullptr;
    return DragLeave();
  }

 private:
  DragDrop* Current() const { return current_alive_.expired() ? nullptr : current_; }

  POINT InClient(POINTL at) const {
    POINT point{at.x, at.y};
    ScreenToClient(window_, &point);
    return point;
  }

  // Takes the last match among the children, so a later child counts as lying over an earlier one.
  // Items without a registration, hidden ones and disabled ones are passed over, and an item below
  // them can be found.
  DragDrop* ItemAt(POINTL at) const {
    const auto* container = dynamic_cast<ui::Container*>(ui::Control::From(window_));
    if (!container) return nullptr;
    DragDrop* topmost = nullptr;
    for (ui::Element* child : container->children()) {
      auto* item = dynamic_cast<DragDrop*>(child);
      const RECT place = child->pixel_bounds();
      if (item && item->registration_ && child->visible() && child->enabled() &&
          PtInRect(&place, InClient(at))) {
        topmost = item;
      }
    }
    return topmost;
  }

  // The item gets no effect to choose from, and the position in the event is not that of the
  // pointer.
  void Leave() {
    Raise(&DragDrop::OLEDragOver, 0, {}, DROPEFFECT_NONE, DragState::kLeave);
    current_ = nullptr;
  }

  // An item without a drop handler takes nothing, or a moving source would delete its data.
  DWORD Raise(ui::Event<Drag&> DragDrop::*event, DWORD keys, POINTL at, DWORD offered,
              DragState state) {
    DragDrop* item = Current();
    if (!item) return DROPEFFECT_NONE;
    const RECT place = item->item_.pixel_bounds();
    const POINT point = InClient(at);
    const int buttons =
        (keys & MK_LBUTTON ? ui::kLeftButton : 0) | (keys & MK_RBUTTON ? ui::kRightButton : 0);
    Drag drag{data_.get(),
              item->OLEDragDrop ? offered : DWORD{DROPEFFECT_NONE},
              {buttons, ui::HeldModifiers(), {point.x - place.left, point.y - place.top}},
              state};
    ui::Guarded([&] { (item->*event)(drag); });
    // Masked with the offer: with copy and move on offer (3), a handler that leaves copy gives 1,
    // and one that sets link (4) gives 0.
    return drag.effect & offered;
  }

  HWND window_;
  win::ComPtr<IDataObject> data_;
  DragDrop* current_ = nullptr;
  std::weak_ptr<void> current_alive_;
};

// Ties the window's drop target to a shared lifetime: the last item to let go of it revokes the
// target.
class DragDrop::Registration {
 public:
  explicit Registration(HWND window) : window_(window) {
    const auto target = win::MakeCom<Target>(window);
    // The system keeps its own reference to the target, so the local pointer may go at the end of
    // the constructor.
    registered_ = SUCCEEDED(RegisterDragDrop(window, target.get()));
  }
  ~Registration() {
    if (registered_) RevokeDragDrop(window_);
  }

 private:
  // As a member it is constructed before the target is registered and destroyed after the
  // destructor has revoked it.
  win::ComScope com_;
  HWND window_;
  bool registered_;
};

// A window can have one drop target, so a sibling's registration is taken over before a new one is
// made. Turning the mode off drops this item's share, and ItemAt() then skips it.
void DragDrop::SetOLEDropMode(bool manual) {
  if (!manual) return registration_.reset();
  for (ui::Element* sibling : item_.parent()->children()) {
    const auto* other = dynamic_cast<DragDrop*>(sibling);
    if (other && other->registration_) registration_ = other->registration_;
  }
  if (!registration_) registration_ = std::make_shared<Registration>(item_.parent()->hwnd());
}

void DragDrop::OLEDrag() {
  const win::ComScope com;
  const auto data = win::MakeCom<Data>(OLESetData);
  const auto alive = item_.lifetime();
  DWORD allowed = DROPEFFECT_NONE;
  OLEStartDrag(data.get(), allowed);
  // The start handler may have destroyed the item, and a drag with no allowed effect is not begun.
  // OLECompleteDrag is not raised in either case.
  if (alive.expired() || allowed == DROPEFFECT_NONE) return;
  const auto source = win::MakeCom<Source>(OLEGiveFeedback);
  DWORD effect = DROPEFFECT_NONE;
  // A cancelled or failed drag is reported as DROPEFFECT_NONE, so that a handler that moves data
  // does not delete its original.
  if (DoDragDrop(data.get(), source.get(), allowed, &effect) != DRAGDROP_S_DROP) {
    effect = DROPEFFECT_NONE;
  }
  if (!alive.expired()) OLECompleteDrag(effect);
}

}  // namespace controls
