#include "ui/activex_site.h"

#include <olectl.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "ui/app.h"
#include "ui/container.h"
#include "win/automation.h"
#include "win/path.h"
#include "win/text.h"

namespace ui {
namespace {

// The library is never freed: it has timers and windows that outlive its controls.
win::ComPtr<IOleObject> Instantiate(const ActiveXClass& control) {
  const HMODULE library = LoadLibraryExW(win::InProgramFolder(control.library).c_str(), nullptr,
                                         LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!library) return nullptr;
  const auto get_class_object = reinterpret_cast<LPFNGETCLASSOBJECT>(
      reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
  win::ComPtr<IClassFactory> factory;
  win::ComPtr<IOleObject> object;
  if (get_class_object) get_class_object(control.id, __uuidof(IClassFactory), factory.put_void());
  if (factory) factory->CreateInstance(nullptr, __uuidof(IOleObject), object.put_void());
  return object;
}

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

class ActiveXSite::EventSink final : public win::NumberedDispatch<> {
 public:
  EventSink(ActiveXSite& site, REFIID events_id) : site_(&site), events_id_(events_id) {}

  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                      EXCEPINFO*, UINT*) override {
    if (!parameters) return E_POINTER;
    if (ActiveXHost* host = site_->host_) {
      Guarded([&] { host->OnEvent(event, ActiveXArguments(*parameters)); });
    }
    return S_OK;
  }

 private:
  void* FindInterface(REFIID id) override {
    return id == events_id_ ? static_cast<IDispatch*>(this) : ComObject::FindInterface(id);
  }

  win::ComPtr<ActiveXSite> site_;
  const IID events_id_;
};

ActiveXSite::ActiveXSite(ActiveXHost& host, Element& element)
    : host_(&host),
      element_(&element),
      container_(element.parent()->hwnd()),
      windowless_(dynamic_cast<Item*>(&element) != nullptr) {}

void* ActiveXSite::FindInterface(REFIID id) {
  void* base = win::AsInterface<IOleWindow, IOleInPlaceSite, IOleInPlaceSiteEx>(id, this);
  return base ? base : ComObject::FindInterface(id);
}

void ActiveXSite::Create(const ActiveXClass& control, IPropertyBag* properties) {
  object_ = Instantiate(control);
  dispatch_ = object_.As<IDispatch>();
  view_ = object_.As<IViewObjectEx>();
  const auto persist = object_.As<IPersistPropertyBag>();
  bool made = dispatch_ && view_ && persist && SUCCEEDED(object_->SetClientSite(this));
  if (made) {
    Place();
    made = SUCCEEDED(properties ? persist->Load(properties, nullptr) : persist->InitNew());
  }
  if (!made) {
    throw std::runtime_error(win::ToAnsi(control.library) +
                             " is missing from the program folder, or damaged.");
  }
  ConnectEvents();
}

void ActiveXSite::ConnectEvents() {
  const auto info = object_.As<IProvideClassInfo2>();
  const auto points = object_.As<IConnectionPointContainer>();
  IID id;
  if (info && points && SUCCEEDED(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &id)) &&
      SUCCEEDED(points->FindConnectionPoint(id, events_.put()))) {
    events_->Advise(win::MakeCom<EventSink>(*this, id)->Identity(), &events_cookie_);
  }
}

void ActiveXSite::Close() {
  host_ = nullptr;
  element_ = nullptr;
  if (events_) events_->Unadvise(events_cookie_);
  if (object_) {
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
  }
  events_.reset();
  view_.reset();
  dispatch_.reset();
  object_.reset();
}

HWND ActiveXSite::ControlWindow() const {
  HWND window = nullptr;
  if (const auto in_place = object_.As<IOleInPlaceObject>()) in_place->GetWindow(&window);
  return window;
}

void ActiveXSite::Show(bool show) {
  const RECT place = element_->pixel_bounds();
  object_->DoVerb(show ? OLEIVERB_INPLACEACTIVATE : OLEIVERB_HIDE, nullptr, this, 0, container_,
                  &place);
}

void ActiveXSite::Place() {
  const RECT place = element_->pixel_bounds();
  if (const auto in_place = active_ ? object_.As<IOleInPlaceObject>() : nullptr) {
    in_place->SetObjectRects(&place, &place);
  } else {
    SIZE extent = win::PixelsToHimetric(SizeOf(place));
    object_->SetExtent(DVASPECT_CONTENT, &extent);
  }
}

void ActiveXSite::Draw(HDC dc, const RECT& area) {
  const RECTL bounds{area.left, area.top, area.right, area.bottom};
  view_->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
}

bool ActiveXSite::HitTest(POINT at) {
  const RECT place = element_->pixel_bounds();
  DWORD result = HITRESULT_OUTSIDE;
  win::ComPtr(view_)->QueryHitPoint(DVASPECT_CONTENT, &place, at, 0, &result);
  return result == HITRESULT_HIT;
}

void ActiveXSite::Forward(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (const auto target = object_.As<IOleInPlaceObjectWindowless>()) {
    target->OnWindowMessage(message, wparam, lparam, &result);
  }
}

STDMETHODIMP ActiveXSite::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                 EXCEPINFO*, UINT*) {
  if (id != DISPID_AMBIENT_USERMODE) return DISP_E_MEMBERNOTFOUND;
  return win::ComReturn(result, win::Variant(true));
}

STDMETHODIMP ActiveXSite::GetContainer(IOleContainer** container) {
  if (container) *container = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP ActiveXSite::RequestNewObjectLayout() {
  SIZE extent{};
  if (!object_ || FAILED(object_->GetExtent(DVASPECT_CONTENT, &extent))) return E_FAIL;
  return win::ComGuard([&] { TakeSize(win::HimetricToPixels(extent)); });
}

STDMETHODIMP ActiveXSite::OnPosRectChange(const RECT* position) {
  return position ? win::ComGuard([&] { TakeSize(SizeOf(*position)); }) : E_POINTER;
}

void ActiveXSite::TakeSize(SIZE pixels) {
  if (element_) element_->SetSize(ToTwips(pixels.cx), ToTwips(pixels.cy));
}

STDMETHODIMP ActiveXSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                           RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) {
  if (!frame || !document || !position || !clip || !info) return E_POINTER;
  *frame = nullptr;
  *document = nullptr;
  if (!element_) return E_UNEXPECTED;
  *position = *clip = element_->pixel_bounds();
  *info = {.cb = info->cb, .hwndFrame = GetAncestor(container_, GA_ROOT)};
  return S_OK;
}

STDMETHODIMP ActiveXSite::OnInPlaceActivateEx(BOOL* no_redraw, DWORD) {
  if (no_redraw) *no_redraw = FALSE;
  return SetActive(true);
}

HRESULT ActiveXSite::SetActive(bool active) {
  active_ = active;
  return S_OK;
}

STDMETHODIMP ActiveXSite::InvalidateRect(const RECT*, BOOL) {
  if (element_) element_->Invalidate();
  return S_OK;
}

STDMETHODIMP ActiveXSite::SetCapture(BOOL capture) {
  captured_ = capture;
  return S_OK;
}

STDMETHODIMP ActiveXSite::OnDefWindowMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                             LRESULT* result) {
  return win::ComReturn(result, DefWindowProcW(container_, message, wparam, lparam));
}

STDMETHODIMP ActiveXSite::TransformCoords(POINTL* himetric, POINTF* pixels, DWORD flags) {
  if (!himetric || !pixels) return E_POINTER;
  if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
    const SIZE result = win::HimetricToPixels({himetric->x, himetric->y});
    *pixels = {static_cast<float>(result.cx), static_cast<float>(result.cy)};
  } else {
    const SIZE result = win::PixelsToHimetric({std::lround(pixels->x), std::lround(pixels->y)});
    *himetric = {result.cx, result.cy};
  }
  return S_OK;
}

}  // namespace ui
