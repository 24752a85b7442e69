// OleControl as an embedded object: its site, size, stored properties and events.
#include "ocx/server/ole_control.h"

#include <shlwapi.h>

#include <algorithm>

namespace ocx {

OleControl::OleControl(const ControlClass& control_class, SIZE size)
    : class_(control_class),
      events_(*this, control_class.events_id, __uuidof(IDispatch)),
      changes_(*this, __uuidof(IPropertyNotifySink), __uuidof(IPropertyNotifySink)),
      size_(size) {}

OleControl::~OleControl() { DestroyOwnWindow(); }

void* OleControl::FindInterface(REFIID id) {
  void* base = win::AsInterface<IOleWindow, IOleInPlaceObject, IViewObject, IViewObject2, IPersist,
                                IProvideClassInfo>(id, this);
  return base ? base : ComObject::FindInterface(id);
}

STDMETHODIMP OleControl::SetClientSite(IOleClientSite* site) {
  if (site != client_site_.get()) InPlaceDeactivate();
  client_site_ = win::ComPtr(site);
  return OnAmbientPropertyChange(DISPID_UNKNOWN);
}

STDMETHODIMP OleControl::GetClientSite(IOleClientSite** site) {
  return win::ComReturn(site, client_site_);
}

STDMETHODIMP OleControl::Close(DWORD) {
  return Run([this] {
    InPlaceDeactivate();
    if (advise_holder_) advise_holder_->SendOnClose();
  });
}

STDMETHODIMP OleControl::GetUserType(DWORD, LPOLESTR* name) {
  return name ? SHStrDupW(class_.prog_id, name) : E_POINTER;
}

STDMETHODIMP OleControl::GetMiscStatus(DWORD, DWORD* status) {
  return win::ComReturn(status, kMiscStatus);
}

STDMETHODIMP OleControl::SetExtent(DWORD aspect, SIZEL* himetric) {
  if (!himetric) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  return Run([&] { TakeSize(win::HimetricToPixels(*himetric)); });
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, SIZEL* himetric) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  return win::ComReturn(himetric, win::PixelsToHimetric(size_));
}

STDMETHODIMP OleControl::Advise(IAdviseSink* sink, DWORD* cookie) {
  const HRESULT made = advise_holder_ ? S_OK : CreateOleAdviseHolder(advise_holder_.put());
  return FAILED(made) ? made : advise_holder_->Advise(sink, cookie);
}

STDMETHODIMP OleControl::Unadvise(DWORD cookie) {
  return advise_holder_ ? advise_holder_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP OleControl::EnumAdvise(IEnumSTATDATA** sinks) {
  return advise_holder_ ? advise_holder_->EnumAdvise(sinks) : win::ComReturn(sinks, nullptr);
}

STDMETHODIMP OleControl::OnAmbientPropertyChange(DISPID) {
  return win::ComGuard([this] {
    const win::Variant mode = Ambient(DISPID_AMBIENT_USERMODE);
    user_mode_ = mode.vt == VT_EMPTY || mode.Bool();
  });
}

STDMETHODIMP OleControl::FreezeEvents(BOOL freeze) {
  freezes_ = std::max(0, freezes_ + (freeze ? 1 : -1));
  return S_OK;
}

STDMETHODIMP OleControl::InitNew() {
  return Run([this] { InitProperties(); });
}

STDMETHODIMP OleControl::Load(IPropertyBag* bag, IErrorLog*) {
  if (!bag) return E_POINTER;
  return Run([&] { ReadProperties(PropertyReader(*bag)); });
}

STDMETHODIMP OleControl::Save(IPropertyBag* bag, BOOL, BOOL) {
  if (!bag) return E_POINTER;
  return Run([&] {
    PropertyWriter writer(*bag);
    WriteProperties(writer);
    return writer.result();
  });
}

STDMETHODIMP OleControl::EnumConnectionPoints(IEnumConnectionPoints** points) {
  return win::ComGuard([&] { return win::ComReturn(points, EnumeratorOf({&events_, &changes_})); });
}

STDMETHODIMP OleControl::FindConnectionPoint(REFIID id, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  for (ConnectionPoint* ours : {&events_, &changes_}) {
    if (id == ours->id()) return win::ComReturn(point, win::ComPtr(ours));
  }
  return CONNECT_E_NOCONNECTION;
}

STDMETHODIMP OleControl::GetClassInfo(ITypeInfo** info) {
  return win::ComGuard([&] {
    const auto found = TypeInfo(class_.class_id);
    return found ? win::ComReturn(info, found) : TYPE_E_CANTLOADLIBRARY;
  });
}

STDMETHODIMP OleControl::GetGUID(DWORD kind, GUID* id) {
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  return win::ComReturn(id, class_.events_id);
}

win::Variant OleControl::Ambient(DISPID id) const {
  return win::GetProperty(client_site_.As<IDispatch>().get(), id);
}

win::ComPtr<IFontDisp> OleControl::AmbientFont() const {
  return win::ObjectOf<IFontDisp>(Ambient(DISPID_AMBIENT_FONT));
}

void OleControl::NotifyChanged() {
  changes_.ForEachSink<IPropertyNotifySink>([](auto* sink) { sink->OnChanged(DISPID_UNKNOWN); });
}

void OleControl::Raise(DISPID event, std::initializer_list<VARIANT> arguments) {
  if (freezes_ > 0) return;
  events_.ForEachSink<IDispatch>(
      [&](IDispatch* sink) { win::Invoke(sink, event, DISPATCH_METHOD, arguments); });
}

void OleControl::RaiseMouse(DISPID event, short button, short shift, POINTF at) {
  Raise(event, {win::ByReference(&button), win::ByReference(&shift), win::ByReference(&at.x),
                win::ByReference(&at.y)});
}

}  // namespace ocx
