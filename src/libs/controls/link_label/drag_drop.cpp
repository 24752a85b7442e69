#include "controls/link_label/drag_drop.h"

#include <windows.h>

#include <ole2.h>
#include <shlobj.h>

#include <ranges>

#include "ui/app.h"
#include "ui/container.h"
#include "win/com.h"

namespace controls {
namespace {

template <class Interface>
class Counted : public Interface {
 public:
  virtual ~Counted() = default;

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == __uuidof(Interface) ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ULONG references_ = 1;
};

class Source final : public Counted<IDropSource> {
 public:
  explicit Source(ui::Event<DWORD, bool&> feedback) : feedback_(std::move(feedback)) {}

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

// The system's data object, which the source may still fill when a target asks.
class LazyData final : public Counted<IDataObject> {
 public:
  LazyData(win::ComPtr<IDataObject> store, ui::Event<IDataObject*, CLIPFORMAT> wanted)
      : store_(std::move(store)), wanted_(std::move(wanted)) {}

  STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (store_->QueryGetData(format) != S_OK) {
      ui::Guarded([&] { wanted_(store_.get(), format->cfFormat); });
    }
    return store_->GetData(format, medium);
  }
  STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override {
    return store_->GetDataHere(format, medium);
  }
  STDMETHODIMP QueryGetData(FORMATETC* format) override { return store_->QueryGetData(format); }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override {
    return store_->GetCanonicalFormatEtc(in, out);
  }
  STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override {
    return store_->SetData(format, medium, release);
  }
  STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    return store_->EnumFormatEtc(direction, formats);
  }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  win::ComPtr<IDataObject> store_;
  ui::Event<IDataObject*, CLIPFORMAT> wanted_;
};

}  // namespace

// The drop target of a container's window, which finds the item under the pointer.
class DragDrop::Target final : public Counted<IDropTarget> {
 public:
  explicit Target(HWND window) : window_(window) {}

  STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    data_ = win::ComPtr(data);
    return DragOver(keys, at, effect);
  }
  STDMETHODIMP DragOver(DWORD keys, POINTL at, DWORD* effect) override {
    const bool entering = ItemAt(at) != Current();
    if (entering) Leave();
    current_ = ItemAt(at);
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

  DragDrop* ItemAt(POINTL at) const {
    const auto* container = dynamic_cast<ui::Container*>(ui::Control::From(window_));
    if (!container) return nullptr;
    for (ui::Element* child : container->children() | std::views::reverse) {
      auto* item = dynamic_cast<DragDrop*>(child);
      const RECT place = child->pixel_bounds();
      if (item && item->registration_ && child->visible() && child->enabled() &&
          PtInRect(&place, InClient(at))) {
        return item;
      }
    }
    return nullptr;
  }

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
    return drag.effect & offered;
  }

  HWND window_;
  win::ComPtr<IDataObject> data_;
  DragDrop* current_ = nullptr;
  std::weak_ptr<void> current_alive_;
};

class DragDrop::Registration {
 public:
  explicit Registration(HWND window) : window_(window) {
    const auto target = win::ComPtr<IDropTarget>::Adopt(new Target(window));
    registered_ = SUCCEEDED(RegisterDragDrop(window, target.get()));
  }
  ~Registration() {
    if (registered_) RevokeDragDrop(window_);
  }

 private:
  win::ComScope com_;
  HWND window_;
  bool registered_;
};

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
  win::ComPtr<IDataObject> store;
  if (FAILED(SHCreateDataObject(nullptr, 0, nullptr, nullptr, IID_IDataObject, store.put_void()))) {
    return;
  }
  const auto alive = item_.lifetime();
  DWORD allowed = DROPEFFECT_NONE;
  OLEStartDrag(store.get(), allowed);
  if (alive.expired() || allowed == DROPEFFECT_NONE) return;
  const auto data = win::ComPtr<IDataObject>::Adopt(new LazyData(store, OLESetData));
  const auto source = win::ComPtr<IDropSource>::Adopt(new Source(OLEGiveFeedback));
  DWORD effect = DROPEFFECT_NONE;
  if (DoDragDrop(data.get(), source.get(), allowed, &effect) != DRAGDROP_S_DROP) {
    effect = DROPEFFECT_NONE;
  }
  if (!alive.expired()) OLECompleteDrag(effect);
}

}  // namespace controls
