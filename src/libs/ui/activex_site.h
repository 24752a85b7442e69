// The container's side of one ActiveX control. Only the hosts of ui/activex.h use it.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include "ui/activex.h"
#include "win/com_object.h"

namespace ui {

// Its IDispatch gives the ambient properties. The container's unit is the pixel.
class ActiveXSite final
    : public win::NumberedDispatch<IOleClientSite, IOleInPlaceSiteWindowless, IOleControlSite> {
 public:
  ActiveXSite(ActiveXHost& host, Element& element);

  void Create(const ActiveXClass& control, IPropertyBag* properties);
  // From now on the host and the element are left alone, even by calls that are under way.
  void Close();

  IDispatch* dispatch() const { return dispatch_.get(); }
  HWND ControlWindow() const;
  void Show(bool show);
  // Tells the control the element's bounds.
  void Place();

  // For a windowless control, in the container's pixels.
  void Draw(HDC dc, const RECT& area);
  bool HitTest(POINT at);
  void Forward(UINT message, WPARAM wparam, LPARAM lparam);

  // IDispatch
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                      UINT*) override;

  // IOleClientSite
  STDMETHODIMP RequestNewObjectLayout() override;
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer** container) override;

  // IOleInPlaceSiteWindowless. There is no frame: forms share neither menus nor toolbars.
  STDMETHODIMP GetWindow(HWND* window) override { return win::ComReturn(window, container_); }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) override;
  STDMETHODIMP OnPosRectChange(const RECT* position) override;
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP CanWindowlessActivate() override { return windowless_ ? S_OK : S_FALSE; }
  STDMETHODIMP OnInPlaceActivate() override { return SetActive(true); }
  STDMETHODIMP OnInPlaceActivateEx(BOOL* no_redraw, DWORD) override;
  STDMETHODIMP OnInPlaceDeactivate() override { return SetActive(false); }
  STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return SetActive(false); }
  STDMETHODIMP InvalidateRect(const RECT*, BOOL) override;
  STDMETHODIMP InvalidateRgn(HRGN, BOOL erase) override { return InvalidateRect(nullptr, erase); }
  // The container gives the mouse to an item while a button is held, whether it asks or not.
  STDMETHODIMP GetCapture() override { return captured_ ? S_OK : S_FALSE; }
  STDMETHODIMP SetCapture(BOOL capture) override;
  STDMETHODIMP OnDefWindowMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                  LRESULT* result) override;
  STDMETHODIMP GetFocus() override { return S_FALSE; }
  STDMETHODIMP SetFocus(BOOL) override { return S_FALSE; }
  STDMETHODIMP RequestUIActivate() override { return S_FALSE; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP AdjustRect(RECT*) override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return S_OK; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP ScrollRect(INT, INT, const RECT*, const RECT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetDC(const RECT*, DWORD, HDC*) override { return E_NOTIMPL; }
  STDMETHODIMP ReleaseDC(HDC) override { return E_NOTIMPL; }

  // IOleControlSite
  STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* pixels, DWORD flags) override;
  STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
  STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
  STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtendedControl(IDispatch**) override { return E_NOTIMPL; }
  STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

 private:
  class EventSink;

  void* FindInterface(REFIID id) override;
  void ConnectEvents();
  void TakeSize(SIZE pixels);
  HRESULT SetActive(bool active);

  ActiveXHost* host_;
  Element* element_;
  const HWND container_;
  const bool windowless_;
  bool active_ = false;
  bool captured_ = false;
  win::ComPtr<IOleObject> object_;
  win::ComPtr<IDispatch> dispatch_;
  win::ComPtr<IViewObjectEx> view_;
  win::ComPtr<IConnectionPoint> events_;
  DWORD events_cookie_ = 0;
};

}  // namespace ui
