#include "ocx/imgctl/picture_control.h"

#include <iterator>

#include "controls/draw/canvas.h"
#include "controls/picture/picture_events.h"
#include "ocx/imgctl/mouse_pointer.h"

namespace imgctl {
namespace {

using ocx::MouseInput;
using win::ByReference;

using enum controls::picture::Event;

constexpr SIZE kNewControlSize{72, 72};
constexpr UINT kPointerCheckMs = 100;

constexpr int kPixelScale = 3;
constexpr int kContainerScale = 9;
// Units to the inch of a container's ScaleMode: twips, points, characters, inches, mm and cm.
constexpr struct {
  int mode;
  float x, y;
} kScaleModes[] = {{1, 1440, 1440}, {2, 72, 72},       {4, 12, 6},
                   {5, 1, 1},       {6, 25.4f, 25.4f}, {7, 2.54f, 2.54f}};

}  // namespace

class PictureControl::DropTarget final : public win::ComObject<IDropTarget> {
 public:
  explicit DropTarget(PictureControl& control)
      : control_(control), keep_alive_(control.Identity()) {}

  STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    data_ = win::ComPtr(data);
    return Report(kEnter, keys, at, effect);
  }
  STDMETHODIMP DragOver(DWORD keys, POINTL at, DWORD* effect) override {
    return Report(kOver, keys, at, effect);
  }
  STDMETHODIMP DragLeave() override {
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = Report(kLeave, 0, last_, &effect);
    data_.reset();
    return result;
  }
  STDMETHODIMP Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    data_ = win::ComPtr(data);
    const HRESULT result = Report(kDrop, keys, at, effect);
    data_.reset();
    return result;
  }

 private:
  enum State : short { kEnter, kLeave, kOver, kDrop };

  // Handlers get the system's own data object, whose file names are wide already.
  HRESULT Report(short state, DWORD keys, POINTL screen, DWORD* effect) {
    if (!effect) return E_POINTER;
    last_ = screen;
    return win::ComGuard([&] {
      VARIANT data{};
      data.vt = VT_UNKNOWN;
      data.punkVal = data_.get();
      LONG chosen = static_cast<LONG>(*effect);
      short button = ocx::ButtonsOf(keys);
      short shift = ocx::ShiftOf(keys);
      POINTF at = control_.InContainerUnits(control_.FromScreen({screen.x, screen.y}));
      const VARIANT x = ByReference(&at.x), y = ByReference(&at.y);
      if (state == kDrop) {
        control_.Raise(kOleDragDrop, {data, ByReference(&chosen), ByReference(&button),
                                      ByReference(&shift), x, y});
      } else {
        control_.Raise(kOleDragOver, {data, ByReference(&chosen), ByReference(&button),
                                      ByReference(&shift), x, y, ByReference(&state)});
      }
      *effect = static_cast<DWORD>(chosen);
    });
  }

  PictureControl& control_;
  win::ComPtr<IUnknown> keep_alive_;
  win::ComPtr<IDataObject> data_;
  POINTL last_{};
};

PictureControl::PictureControl()
    : Automated(ocx::ServedClass(), kNewControlSize),
      fader_(*Identity(), view_,
             [this] { Raise(kFadeTerminated, {win::Variant(int{view_.settings().opacity})}); }),
      pointer_timer_(*Identity(), [this] { CheckPointer(); }),
      scale_mode_(kContainerScale) {}

PictureControl::~PictureControl() { ForgetPointer(); }

void PictureControl::Join() {
  ForgetPointer();
  shared_ = SharedState::Of(ContainerWindow());
  ReadScaleMode();
}

void PictureControl::ReadProperties(const ocx::PropertyReader& bag) {
  Join();
  ReadControl(bag, AmbientFont().get(), view_, pointer_, caption_);
}

void PictureControl::WriteProperties(ocx::PropertyWriter& bag) {
  WriteControl(bag, AmbientFont().get(), view_, pointer_, caption_);
}

void PictureControl::OnShow() {
  Join();  // Some containers have no window until now.
  if (view_.scaled_size().cx == 0) view_.Layout();
}

void PictureControl::OnHide() {
  fader_.Stop();
  ForgetPointer();
  awaiting_click_ = 0;
}

void PictureControl::OnPaint(HDC dc, POINT origin) {
  if (!view_.picture().dib()) return;
  view_.Paint(dc, origin);
  caption_.Paint(dc, controls::draw::Box(origin.x, origin.y, size().cx, size().cy));
}

// ---- Following the pointer

bool PictureControl::HasPointer() const {
  return shared_->CapturedControl() == static_cast<const _ISharedState*>(this);
}

void PictureControl::ForgetPointer() {
  pointer_timer_.Stop();
  shared_->RemoveRef(identity());
}

bool PictureControl::OnHitTest(POINT at) {
  const bool hit = view_.Contains(at);
  if (!user_mode() || !view_.settings().enabled || (hit && HasPointer())) return hit;
  const auto shared = shared_;
  shared->SetCapturedControl(hit ? identity() : nullptr);
  // The handler of the other control's MouseExit may have hidden or disabled this one.
  if (HasPointer()) {
    pointer_timer_.Start(kPointerCheckMs);
    Raise(kMouseEnter);
  }
  return hit;
}

// A container tells a windowless control nothing when the pointer moves away from it.
void PictureControl::CheckPointer() {
  if (!HasPointer()) return;
  POINT cursor;
  if (GetCursorPos(&cursor) && WindowFromPoint(cursor) == SurfaceWindow() &&
      view_.Contains(FromScreen(cursor))) {
    pointer_timer_.Start(kPointerCheckMs);
  } else {
    win::ComPtr(shared_)->SetCapturedControl(nullptr);
  }
}

STDMETHODIMP PictureControl::ReleaseMouseCapture() {
  return Run([this] {
    ForgetPointer();
    Raise(kMouseExit);
  });
}

STDMETHODIMP PictureControl::get_SharedStateObject(IDispatch** state) {
  return win::ComReturn(state, shared_);
}

// ---- Input

void PictureControl::OnMouse(const MouseInput& input) {
  if (!view_.settings().enabled) return;
  switch (input.action) {
    case MouseInput::kMove:
      RaiseMouse(kMouseMove, input.button, input.shift, InContainerUnits(input.at));
      break;
    case MouseInput::kDoubleClick:
      // If the first click went elsewhere, this is an ordinary press here.
      if (released_last_ == input.button) {
        Raise(kDblClick, {win::ShortArgument(released_last_)});
        break;
      }
      [[fallthrough]];
    case MouseInput::kDown:
      pressed_ever_ |= input.button;
      awaiting_click_ |= input.button;
      CaptureMouse(true);
      RaiseMouse(kMouseDown, input.button, input.shift, InContainerUnits(input.at));
      break;
    case MouseInput::kUp:
      OnButtonUp(input);
      break;
  }
}

void PictureControl::OnButtonUp(const MouseInput& input) {
  const RECT client{0, 0, size().cx, size().cy};
  const bool clicked = (awaiting_click_ & input.button) && PtInRect(&client, input.at);
  awaiting_click_ &= ~input.button;
  released_last_ = pressed_ever_ & input.button;
  CaptureMouse(false);
  RaiseMouse(kMouseUp, input.button, input.shift, InContainerUnits(input.at));
  if (clicked) Raise(kClick, {win::ShortArgument(released_last_)});
}

std::optional<LRESULT> PictureControl::OnMessage(UINT message, WPARAM wparam, LPARAM) {
  auto key = static_cast<short>(wparam);
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP: {
      short shift = ocx::KeyboardShift();
      Raise(message == WM_KEYDOWN ? kKeyDown : kKeyUp, {ByReference(&key), ByReference(&shift)});
      return 0;
    }
    case WM_CHAR:
      Raise(kKeyPress, {ByReference(&key)});
      return 0;
    case WM_CANCELMODE:
      awaiting_click_ = 0;
      CaptureMouse(false);
      break;
    case WM_SETCURSOR:
      if (const HCURSOR cursor = CursorFor(pointer_.pointer, pointer_.icon.get())) {
        SetCursor(cursor);
        return TRUE;
      }
      break;
  }
  return std::nullopt;
}

STDMETHODIMP PictureControl::GetDropTarget(IDropTarget** target) {
  if (pointer_.drop_mode != lcDropManual) return OleControl::GetDropTarget(target);
  return Run([&] { return win::ComReturn(target, win::MakeCom<DropTarget>(*this)); });
}

void PictureControl::ReadScaleMode() {
  win::ComPtr<IOleContainer> container;
  if (client_site()) client_site()->GetContainer(container.put());
  const win::Variant mode = win::GetProperty(container.As<IDispatch>().get(), L"ScaleMode");
  scale_mode_ = mode.vt == VT_EMPTY ? kContainerScale : mode.Int();
}

POINTF PictureControl::InContainerUnits(POINT at) const {
  POINTF result{static_cast<float>(at.x), static_cast<float>(at.y)};
  if (scale_mode_ == kPixelScale) return result;

  constexpr SIZE kInch{2540, 2540};
  const SIZE inch = win::HimetricToPixels(kInch);
  for (const auto& unit : kScaleModes) {
    if (unit.mode == scale_mode_) return {result.x * unit.x / inch.cx, result.y * unit.y / inch.cy};
  }
  if (const auto site = win::ComPtr(client_site()).As<IOleControlSite>()) {
    const SIZE distance = win::PixelsToHimetric({at.x, at.y});
    POINTL himetric{distance.cx, distance.cy};
    site->TransformCoords(&himetric, &result,
                          XFORMCOORDS_POSITION | XFORMCOORDS_HIMETRICTOCONTAINER);
  }
  return result;
}

}  // namespace imgctl
