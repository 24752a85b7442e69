// kq_checkbox: an on/off switch in a window of its own.
#include <windows.h>

#include <utility>

#include "controls/draw/region.h"
#include "idl/tickctl.h"
#include "ocx/server/ole_control.h"
#include "ocx/tickctl/switch_image.h"

namespace tickctl {
namespace {

using ocx::MouseInput;
using ocx::ReturnBool;
using win::ComReturn;

enum Event : DISPID {
  kClick = 1,
  kMouseDown = 6,
  kMouseMove,
  kMouseUp,
  kMouseEnters,
  kMouseLeaves,
};

class CheckBoxControl final : public ocx::Automated<_kq_checkbox> {
 public:
  CheckBoxControl() : Automated(ocx::ServedClass(), {}) { Redraw(); }

  STDMETHODIMP mon_gradient(OLE_COLOR* color, short* x, short* y, short* radius) override {
    if (!color || !x || !y || !radius) return E_POINTER;
    return Run([&] {
      if (!image_.DrawKnob(*color, {*x, *y}, *radius)) return DISP_E_DIVBYZERO;
      Invalidate();
      return S_OK;
    });
  }

  STDMETHODIMP get_Activecolor(OLE_COLOR* out) override {
    return ComReturn(out, state_.active_color);
  }
  STDMETHODIMP get_CaptionColor(OLE_COLOR* out) override {
    return ComReturn(out, state_.caption_color);
  }
  STDMETHODIMP get_desActivecolor(OLE_COLOR* out) override {
    return ComReturn(out, state_.inactive_color);
  }
  STDMETHODIMP get_Font(IFontDisp** out) override { return ComReturn(out, font_); }
  STDMETHODIMP get_Enabled(VARIANT_BOOL* out) override { return ReturnBool(out, state_.enabled); }
  STDMETHODIMP get_Small(VARIANT_BOOL* out) override { return ReturnBool(out, state_.is_small); }
  STDMETHODIMP get_Checked(VARIANT_BOOL* out) override { return ReturnBool(out, state_.checked); }
  STDMETHODIMP get_RoundedValue(LONG* out) override { return ComReturn(out, corner_); }
  STDMETHODIMP get_Caption(BSTR* out) override { return ocx::ReturnText(out, state_.caption); }

  STDMETHODIMP put_Activecolor(OLE_COLOR value) override { return Put(state_.active_color, value); }
  STDMETHODIMP put_CaptionColor(OLE_COLOR value) override {
    return Put(state_.caption_color, value);
  }
  STDMETHODIMP put_desActivecolor(OLE_COLOR value) override {
    return Put(state_.inactive_color, value);
  }
  STDMETHODIMP putref_Font(IFontDisp* value) override {
    return value ? Put(font_, win::ComPtr(value)) : E_POINTER;
  }
  STDMETHODIMP put_Enabled(VARIANT_BOOL value) override { return Put(state_.enabled, value); }
  STDMETHODIMP put_Checked(VARIANT_BOOL value) override { return Put(state_.checked, value); }
  STDMETHODIMP put_Small(VARIANT_BOOL value) override {
    corner_ = (value ? kSmallSwitch : kBigSwitch).corner;
    return Put(state_.is_small, value);
  }
  STDMETHODIMP put_RoundedValue(LONG value) override {
    corner_ = value;
    return Run([this] {
      NotifyChanged();
      OnResize();
    });
  }
  STDMETHODIMP put_Caption(BSTR value) override {
    return win::ComGuard([&] { return Put(state_.caption, ocx::TextOf(value)); });
  }

 private:
  template <class Bag>
  void Exchange(Bag& bag) {
    const SwitchState fresh;
    bag.Property(L"Enabled", state_.enabled, true);
    bag.Property(L"Checked", state_.checked, false);
    bag.Property(L"Small", state_.is_small, true);
    bag.Property(L"RoundedValue", corner_, 5);
    bag.Property(L"Activecolor", state_.active_color, fresh.active_color);
    bag.Property(L"desActivecolor", state_.inactive_color, fresh.inactive_color);
    bag.Property(L"Caption", state_.caption, L"");
    bag.Font(L"Font", font_, AmbientFont().get());
    bag.Property(L"CaptionColor", state_.caption_color, fresh.caption_color);
  }

  void ReadProperties(const ocx::PropertyReader& bag) override {
    Exchange(bag);
    Redraw();
  }
  void WriteProperties(ocx::PropertyWriter& bag) override { Exchange(bag); }

  template <class Field, class Value>
  HRESULT Put(Field& field, Value value) {
    return Run([&] {
      field = std::move(value);
      NotifyChanged();
      Redraw();
    });
  }

  void Redraw() {
    image_.Redraw(state_, win::HandleOf(font_.get()));
    OnShow();
    Invalidate();
  }

  // Screen readers take the name and the state from the window.
  void OnShow() override {
    OnResize();
    if (!window()) return;
    if (state_.caption != window_text_) {
      window_text_ = state_.caption;
      SetWindowTextW(window(), window_text_.c_str());
    }
    if (state_.enabled != static_cast<bool>(IsWindowEnabled(window()))) {
      EnableWindow(window(), state_.enabled);
    }
  }

  void OnHide() override {
    hovered_ = pressed_ = false;
    window_text_.clear();
  }

  // The picture decides the size, whatever the host asks for.
  void OnResize() override {
    const SIZE wanted = image_.size();
    Resize(wanted);
    if (!window()) return;
    controls::draw::SetWindowShape(
        window(), controls::draw::RoundedRegion({0, 0, wanted.cx, wanted.cy}, corner_));
  }

  void OnPaint(HDC dc, POINT origin) override { image_.Paint(dc, origin); }

  std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
    switch (message) {
      case WM_CAPTURECHANGED:
        pressed_ = false;
        return 0;
      case BM_GETCHECK:
        return state_.checked ? BST_CHECKED : BST_UNCHECKED;
      case BM_CLICK:
        if (state_.enabled) Click();
        return 0;
      default:
        return std::nullopt;
    }
  }

  void OnMouse(const MouseInput& input) override {
    // A window that is hidden under the pointer keeps the capture, and with it the next click.
    if (!state_.enabled || !IsWindowVisible(window())) {
      hovered_ = pressed_ = false;
      return CaptureMouse(false);
    }
    if (input.action == MouseInput::kMove) {
      Move(input);
    } else if (input.button == ocx::kLeftButton && input.action == MouseInput::kDown) {
      pressed_ = true;
      Forward(kMouseDown, input);
    } else if (input.button == ocx::kLeftButton && input.action == MouseInput::kUp) {
      const bool clicked = std::exchange(pressed_, false) && PointInside(input.at);
      Forward(kMouseUp, input);
      if (clicked && state_.enabled) Click();
    }
  }

  void Move(const MouseInput& input) {
    Forward(kMouseMove, input);
    const bool inside = PointInside(input.at);
    // Holding the capture is how the control sees the pointer leave.
    CaptureMouse(inside);
    const bool was_inside = std::exchange(hovered_, inside);
    if (!inside) {
      pressed_ = false;
      RaiseAtOrigin(kMouseLeaves);
    } else if (!was_inside) {
      RaiseAtOrigin(kMouseEnters);
    }
  }

  void Click() {
    // The handler may open a dialog, which needs the mouse.
    CaptureMouse(false);
    state_.checked = !state_.checked;
    NotifyChanged();
    Redraw();
    Raise(kClick);
    RaiseAtOrigin(kMouseLeaves);
    if (hovered_ && UnderPointer()) CaptureMouse(true);
  }

  // Not while hidden, disabled or covered, as the Click handler may have left it.
  bool UnderPointer() const {
    POINT cursor{};
    return window() && GetCursorPos(&cursor) && WindowFromPoint(cursor) == window();
  }

  bool PointInside(POINT at) const {
    return at.x >= 0 && at.x <= size().cx && at.y >= 0 && at.y <= size().cy;
  }

  void Forward(Event event, const MouseInput& input) {
    RaiseMouse(event, input.button, input.shift,
               {static_cast<float>(input.at.x), static_cast<float>(input.at.y)});
  }

  void RaiseAtOrigin(Event event) { Raise(event, {win::Variant(0), win::Variant(0)}); }

  SwitchState state_;
  LONG corner_ = 27;
  win::ComPtr<IFontDisp> font_ = win::MakeOleFont(L"Tahoma", 8.25);
  SwitchImage image_;
  std::wstring window_text_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace
}  // namespace tickctl

const ocx::ControlClass& ocx::ServedClass() {
  static const ControlClass served{
      .class_id = CLSID_kq_checkbox,
      .events_id = DIID___kq_checkbox,
      .prog_id = L"KQ_Adv_CheckBox.kq_checkbox",
      .create = [] { return win::ComPtr(win::MakeCom<tickctl::CheckBoxControl>()->Identity()); },
  };
  return served;
}
