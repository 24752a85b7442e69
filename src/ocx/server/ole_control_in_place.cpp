// OleControl inside its container: activation, place, painting and input.
#include <utility>

#include "ocx/server/ole_control.h"
#include "win/handle.h"
#include "win/module.h"

namespace ocx {
namespace {

bool operator==(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

RECT Box(POINT corner, SIZE size) {
  return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

}  // namespace

STDMETHODIMP OleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) {
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
    case OLEIVERB_INPLACEACTIVATE:
      return Run([this] { return Activate(); });
    case OLEIVERB_HIDE:
      return InPlaceDeactivate();
    default:
      return E_NOTIMPL;
  }
}

HRESULT OleControl::Activate() {
  if (active_site_) return S_OK;
  const auto site = client_site_.As<IOleInPlaceSite>();
  if (!site || site->CanInPlaceActivate() != S_OK) return OLE_E_CANT_BINDTOSOURCE;

  auto windowless = class_.windowless ? site.As<IOleInPlaceSiteWindowless>() : nullptr;
  if (windowless && windowless->CanWindowlessActivate() != S_OK) windowless.reset();
  BOOL no_redraw = FALSE;
  const HRESULT agreed = windowless
                             ? windowless->OnInPlaceActivateEx(&no_redraw, ACTIVATE_WINDOWLESS)
                             : site->OnInPlaceActivate();
  if (FAILED(agreed)) return agreed;
  active_site_ = site;
  windowless_site_ = windowless;

  win::ComPtr<IOleInPlaceFrame> frame;
  win::ComPtr<IOleInPlaceUIWindow> document;
  RECT position{}, clip{};
  OLEINPLACEFRAMEINFO frame_info{.cb = sizeof(frame_info)};
  if (SUCCEEDED(
          site->GetWindowContext(frame.put(), document.put(), &position, &clip, &frame_info))) {
    SetObjectRects(&position, &clip);
  }
  if (!windowless && !CreateOwnWindow()) {
    InPlaceDeactivate();
    return E_FAIL;
  }
  OnShow();
  Invalidate();
  return S_OK;
}

STDMETHODIMP OleControl::InPlaceDeactivate() {
  if (!active_site_) return S_OK;
  return Run([this] {
    OnHide();
    CaptureMouse(false);
    DestroyOwnWindow();
    windowless_site_.reset();
    if (const auto site = std::exchange(active_site_, nullptr)) site->OnInPlaceDeactivate();
  });
}

STDMETHODIMP OleControl::GetWindow(HWND* window) {
  const HRESULT result = win::ComReturn(window, window_);
  return SUCCEEDED(result) && !window_ ? E_FAIL : result;
}

HWND OleControl::ContainerWindow() const {
  HWND container = nullptr;
  if (const auto site = client_site_.As<IOleInPlaceSite>()) site->GetWindow(&container);
  return container;
}

POINT OleControl::FromScreen(POINT point) const {
  ScreenToClient(ContainerWindow(), &point);
  return {point.x - position_.x, point.y - position_.y};
}

// ---- Place and size

STDMETHODIMP OleControl::SetObjectRects(const RECT* position, const RECT*) {
  if (!position) return E_POINTER;
  return Run([this, box = *position] {
    position_ = {box.left, box.top};
    TakeSize({box.right - box.left, box.bottom - box.top});
    PlaceWindow();
  });
}

void OleControl::TakeSize(SIZE size) {
  if (size == size_) return;
  size_ = size;
  OnResize();
  Invalidate();
}

void OleControl::Resize(SIZE size) {
  if (size == size_) return;
  size_ = size;
  if (active_site_) {
    const RECT box = Box(position_, size_);
    active_site_->OnPosRectChange(&box);
    PlaceWindow();
  } else if (client_site_) {
    client_site_->RequestNewObjectLayout();
  }
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* himetric) {
  return GetExtent(aspect, himetric);
}

STDMETHODIMP OleControl::GetRect(DWORD aspect, RECTL* himetric) {
  if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_TRANSPARENT) return DV_E_DVASPECT;
  const SIZE extent = win::PixelsToHimetric(size_);
  return win::ComReturn(himetric, RECTL{0, 0, extent.cx, extent.cy});
}

// ---- Painting

STDMETHODIMP OleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                              const RECTL* bounds, const RECTL*,
                              BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_TRANSPARENT) return DV_E_DVASPECT;
  if (!dc || (!bounds && !windowless_site_)) return E_INVALIDARG;
  const RECT box = bounds ? RECT{bounds->left, bounds->top, bounds->right, bounds->bottom}
                          : Box(position_, size_);
  const int saved = SaveDC(dc);
  const win::ScopeExit restore([&] { RestoreDC(dc, saved); });
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  return Run([&] { OnPaint(dc, {box.left, box.top}); });
}

void OleControl::Invalidate() {
  if (window_) {
    InvalidateRect(window_, nullptr, FALSE);
  } else if (windowless_site_) {
    windowless_site_->InvalidateRect(nullptr, TRUE);
  } else if (view_sink_) {
    view_sink_->OnViewChange(DVASPECT_CONTENT, -1);
  }
}

STDMETHODIMP OleControl::SetAdvise(DWORD, DWORD, IAdviseSink* sink) {
  view_sink_ = win::ComPtr(sink);
  return S_OK;
}

STDMETHODIMP OleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects) *aspects = DVASPECT_CONTENT;
  if (flags) *flags = 0;
  return sink ? win::ComReturn(sink, view_sink_) : S_OK;
}

// ---- Input

STDMETHODIMP OleControl::QueryHitPoint(DWORD, const RECT* bounds, POINT at, LONG, DWORD* result) {
  if (!bounds || !result) return E_POINTER;
  *result = HITRESULT_OUTSIDE;
  return Run([&] {
    const bool inside = PtInRect(bounds, at);
    if (OnHitTest({at.x - bounds->left, at.y - bounds->top}) && inside) *result = HITRESULT_HIT;
  });
}

STDMETHODIMP OleControl::QueryHitRect(DWORD, const RECT* bounds, const RECT* area, LONG,
                                      DWORD* result) {
  if (!bounds || !area) return E_POINTER;
  RECT common;
  return win::ComReturn(result,
                        IntersectRect(&common, bounds, area) ? HITRESULT_HIT : HITRESULT_OUTSIDE);
}

STDMETHODIMP OleControl::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                         LRESULT* result) {
  return Run([&] {
    const std::optional<LRESULT> answer = Dispatch(message, wparam, lparam);
    if (result) *result = answer.value_or(0);
    return answer ? S_OK : S_FALSE;
  });
}

STDMETHODIMP OleControl::GetDropTarget(IDropTarget** target) {
  if (target) *target = nullptr;
  return E_NOTIMPL;
}

std::optional<LRESULT> OleControl::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
  std::optional<MouseInput> input = ReadMouseMessage(message, wparam, lparam);
  if (!input) return OnMessage(message, wparam, lparam);
  if (!window_) input->at = {input->at.x - position_.x, input->at.y - position_.y};
  OnMouse(*input);
  return 0;
}

void OleControl::CaptureMouse(bool capture) {
  if (windowless_site_) {
    if (capture != (windowless_site_->GetCapture() == S_OK)) windowless_site_->SetCapture(capture);
  } else if (window_ && capture != (GetCapture() == window_)) {
    capture ? (void)SetCapture(window_) : (void)ReleaseCapture();
  }
}

// ---- The control's own window

bool OleControl::CreateOwnWindow() {
  const WNDCLASSW window_class{.style = CS_DBLCLKS,
                               .lpfnWndProc = WindowProcedure,
                               .hInstance = win::ThisModule(),
                               .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                               .lpszClassName = class_.prog_id};
  RegisterClassW(&window_class);  // Fails, harmlessly, from the second control on.
  window_ = CreateWindowExW(0, class_.prog_id, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                            position_.x, position_.y, size_.cx, size_.cy, ContainerWindow(),
                            nullptr, win::ThisModule(), nullptr);
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  return window_ != nullptr;
}

void OleControl::DestroyOwnWindow() {
  if (const HWND window = std::exchange(window_, nullptr)) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
  }
  // Windows keeps a class when its library is unloaded. This fails while other windows use it.
  if (!windowless_site_) UnregisterClassW(class_.prog_id, win::ThisModule());
}

void OleControl::PlaceWindow() {
  if (!window_) return;
  SetWindowPos(window_, nullptr, position_.x, position_.y, size_.cx, size_.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void OleControl::PaintWindow(HDC dc) {
  if (class_.windowless) {  // Such a control counts on a background.
    const RECT client = Box({}, size_);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  }
  OnPaint(dc, {});
}

std::optional<LRESULT> OleControl::OnOwnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window_, &paint);
      const win::ScopeExit end([&] { EndPaint(window_, &paint); });
      PaintWindow(dc);
      return 0;
    }
    case WM_PRINTCLIENT:
      PaintWindow(reinterpret_cast<HDC>(wparam));
      return 0;
    case WM_NCDESTROY:  // The container's window is going, and takes ours along.
      OnHide();
      window_ = nullptr;
      return std::nullopt;
    case WM_MOUSEMOVE:  // No container tests a window for hits.
      OnHitTest(ReadMouseMessage(message, wparam, lparam)->at);
      break;
  }
  return Dispatch(message, wparam, lparam);
}

LRESULT CALLBACK OleControl::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  std::optional<LRESULT> result;
  if (auto* self = reinterpret_cast<OleControl*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    self->Run([&] { result = self->OnOwnWindowMessage(message, wparam, lparam); });
  }
  return result ? *result : DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace ocx
