// Everything that a container expects of an ActiveX control, with or without a window. A control
// derives from Automated<its dual interfaces> and overrides the few hooks of OleControl.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <initializer_list>
#include <optional>

#include "ocx/server/connection_point.h"
#include "ocx/server/dual.h"
#include "ocx/server/module.h"
#include "ocx/server/mouse_input.h"
#include "ocx/server/properties.h"
#include "win/com_object.h"

namespace ocx {

class OleControl
    : public win::ComObject<IOleObject, IOleControl, IOleInPlaceObjectWindowless, IViewObjectEx,
                            IPersistPropertyBag, IConnectionPointContainer, IProvideClassInfo2> {
 public:
  // IOleObject. A control is no document: it has no monikers, data or menu verbs.
  STDMETHODIMP SetClientSite(IOleClientSite* site) override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) override;
  STDMETHODIMP Close(DWORD save_option) override;
  STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override;
  STDMETHODIMP GetUserClassID(CLSID* id) override { return GetClassID(id); }
  STDMETHODIMP GetUserType(DWORD, LPOLESTR* name) override;
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* himetric) override;
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* himetric) override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** sinks) override;
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return OLEOBJ_E_NOVERBS; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleControl
  STDMETHODIMP OnAmbientPropertyChange(DISPID id) override;
  STDMETHODIMP FreezeEvents(BOOL freeze) override;
  STDMETHODIMP GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
  STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }

  // IOleInPlaceObjectWindowless
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP InPlaceDeactivate() override;
  STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
  STDMETHODIMP OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam,
                               LRESULT* result) override;
  STDMETHODIMP GetDropTarget(IDropTarget** target) override;
  STDMETHODIMP UIDeactivate() override { return S_OK; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

  // IViewObjectEx
  STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                    const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* himetric) override;
  STDMETHODIMP GetRect(DWORD aspect, RECTL* himetric) override;
  STDMETHODIMP GetViewStatus(DWORD* status) override { return win::ComReturn(status, 0); }
  STDMETHODIMP QueryHitPoint(DWORD, const RECT* bounds, POINT at, LONG, DWORD* result) override;
  STDMETHODIMP QueryHitRect(DWORD, const RECT* bounds, const RECT* area, LONG,
                            DWORD* result) override;
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, SIZEL*) override {
    return E_NOTIMPL;
  }

  // IPersistPropertyBag
  STDMETHODIMP GetClassID(CLSID* id) override { return win::ComReturn(id, class_.class_id); }
  STDMETHODIMP InitNew() override;
  STDMETHODIMP Load(IPropertyBag* bag, IErrorLog*) override;
  STDMETHODIMP Save(IPropertyBag* bag, BOOL, BOOL) override;

  // IConnectionPointContainer
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
  STDMETHODIMP FindConnectionPoint(REFIID id, IConnectionPoint** point) override;

  // IProvideClassInfo2
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
  STDMETHODIMP GetGUID(DWORD kind, GUID* id) override;

 protected:
  // A control is usable as constructed, for clients that never initialise it.
  OleControl(const ControlClass& control_class, SIZE size);
  ~OleControl() override;

  // ---- Hooks. Points are in the control's own pixels.

  virtual void InitProperties() {}
  virtual void ReadProperties(const PropertyReader& bag) = 0;
  virtual void WriteProperties(PropertyWriter& bag) = 0;
  // The context is clipped to the control, whose corner is at `origin`.
  virtual void OnPaint(HDC dc, POINT origin) = 0;
  virtual void OnResize() = 0;
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual bool OnHitTest(POINT) { return true; }
  virtual void OnMouse(const MouseInput& input) = 0;
  // All other messages. No result leaves the message to the default handling.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;

  // ---- Services

  void* FindInterface(REFIID id) override;

  // Runs code that may throw, or raise an event whose handler drops the last reference.
  template <class F>
  HRESULT Run(F&& body) {
    const win::ComPtr<IUnknown> keep_alive(Identity());
    return win::ComGuard(body);
  }

  SIZE size() const { return size_; }
  // Asks the container for another size. OnResize is not called for it.
  void Resize(SIZE size);
  void Invalidate();
  void NotifyChanged();
  void CaptureMouse(bool capture);

  // Null while the control is hidden or windowless.
  HWND window() const { return window_; }
  HWND ContainerWindow() const;
  // The window in which the control shows, and a screen point in the control's pixels.
  HWND SurfaceWindow() const { return window_ ? window_ : ContainerWindow(); }
  POINT FromScreen(POINT point) const;
  IOleClientSite* client_site() const { return client_site_.get(); }

  // False in a form designer.
  bool user_mode() const { return user_mode_; }
  win::ComPtr<IFontDisp> AmbientFont() const;

  // Arguments are in their natural order. While the container has events frozen, they are dropped.
  void Raise(DISPID event, std::initializer_list<VARIANT> arguments = {});
  void RaiseMouse(DISPID event, short button, short shift, POINTF at);

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  win::Variant Ambient(DISPID id) const;
  void TakeSize(SIZE size);
  HRESULT Activate();
  bool CreateOwnWindow();
  void DestroyOwnWindow();
  void PlaceWindow();
  void PaintWindow(HDC dc);
  std::optional<LRESULT> OnOwnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> Dispatch(UINT message, WPARAM wparam, LPARAM lparam);

  ModuleLock lock_;
  const ControlClass& class_;
  ConnectionPoint events_;
  ConnectionPoint changes_;
  int freezes_ = 0;
  SIZE size_;
  POINT position_{};  // In the container's window.
  bool user_mode_ = true;
  HWND window_ = nullptr;
  win::ComPtr<IOleClientSite> client_site_;
  win::ComPtr<IOleInPlaceSite> active_site_;                // Set while the control is shown,
  win::ComPtr<IOleInPlaceSiteWindowless> windowless_site_;  // and this if it has no window.
  win::ComPtr<IOleAdviseHolder> advise_holder_;
  win::ComPtr<IAdviseSink> view_sink_;
};

// Joins a control with its dual interfaces, the first of which is its IDispatch.
template <class Main, class... Others>
class Automated : public OleControl, public Dual<Main>, public Dual<Others>... {
 public:
  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    return OleControl::QueryInterface(id, object);
  }
  STDMETHODIMP_(ULONG) AddRef() override { return OleControl::AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return OleControl::Release(); }

 protected:
  using OleControl::OleControl;

  void* FindInterface(REFIID id) override {
    if (id == __uuidof(IDispatch)) return static_cast<Main*>(this);
    void* dual = win::AsInterface<Main, Others...>(id, this);
    return dual ? dual : OleControl::FindInterface(id);
  }
};

}  // namespace ocx
