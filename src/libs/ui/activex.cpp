#include "ui/activex.h"

#include "ui/activex_site.h"
#include "win/automation.h"

namespace ui {
namespace {

// Each button has a message for down, up and double click, in that order.
UINT ButtonMessage(int button, UINT left_message) {
  if (button == kRightButton) return left_message + WM_RBUTTONDOWN - WM_LBUTTONDOWN;
  if (button == kMiddleButton) return left_message + WM_MBUTTONDOWN - WM_LBUTTONDOWN;
  return left_message;
}

WPARAM KeyFlags(int buttons, int shift) {
  return (buttons & kLeftButton ? MK_LBUTTON : 0) | (buttons & kRightButton ? MK_RBUTTON : 0) |
         (buttons & kMiddleButton ? MK_MBUTTON : 0) | (shift & kShiftKey ? MK_SHIFT : 0) |
         (shift & kControlKey ? MK_CONTROL : 0);
}

}  // namespace

int ActiveXArguments::Int(unsigned index) const {
  if (index >= parameters_.cArgs) return 0;
  const auto value = win::Converted(parameters_.rgvarg[parameters_.cArgs - 1 - index], VT_I4);
  return value ? value->lVal : 0;
}

ActiveXHost::ActiveXHost() = default;

ActiveXHost::~ActiveXHost() {
  if (site_) site_->Close();
}

void ActiveXHost::CreateSite(Element& element, const ActiveXClass& control,
                             IPropertyBag* properties) {
  site_ = win::MakeCom<ActiveXSite>(*this, element);
  site_->Create(control, properties);
}

IDispatch* ActiveXHost::dispatch() const { return site_->dispatch(); }

win::Variant ActiveXHost::Get(DISPID property) const {
  return win::GetProperty(dispatch(), property);
}

void ActiveXHost::Put(DISPID property, const VARIANT& value) {
  const WORD kind = value.vt == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  win::Invoke(dispatch(), property, kind, {value});
}

win::Variant ActiveXHost::Call(DISPID method, std::initializer_list<VARIANT> arguments) const {
  win::Variant result;
  win::Invoke(dispatch(), method, DISPATCH_METHOD, arguments, result.put());
  return result;
}

void ActiveXItem::Create(const ActiveXClass& control, IPropertyBag* properties) {
  CreateSite(*this, control, properties);
  if (visible()) site().Show(true);
}

void ActiveXItem::OnPaint(HDC dc, const RECT& area) { site().Draw(dc, area); }

bool ActiveXItem::HitTest(POINT at) const {
  const RECT place = pixel_bounds();
  return site().HitTest({place.left + at.x, place.top + at.y});
}

void ActiveXItem::OnBoundsChanged(const Box& old) {
  Item::OnBoundsChanged(old);
  site().Place();
}

void ActiveXItem::OnVisibleChanged() {
  Item::OnVisibleChanged();
  site().Show(visible());
}

void ActiveXItem::OnMouseDown(const Mouse& mouse) {
  Forward(ButtonMessage(mouse.button, WM_LBUTTONDOWN), mouse.button, mouse);
}

void ActiveXItem::OnMouseMove(const Mouse& mouse) { Forward(WM_MOUSEMOVE, mouse.button, mouse); }

void ActiveXItem::OnMouseUp(const Mouse& mouse) {
  Forward(ButtonMessage(mouse.button, WM_LBUTTONUP), kNoButton, mouse);
}

void ActiveXItem::OnDoubleClick(const Mouse& mouse) {
  Forward(ButtonMessage(mouse.button, WM_LBUTTONDBLCLK), mouse.button, mouse);
}

void ActiveXItem::OnCaptureLost() { site().Forward(WM_CANCELMODE, 0, 0); }

void ActiveXItem::Forward(UINT message, int held_buttons, const Mouse& mouse) {
  const RECT place = pixel_bounds();
  site().Forward(message, KeyFlags(held_buttons, mouse.shift),
                 MAKELPARAM(place.left + mouse.at.x, place.top + mouse.at.y));
}

void ActiveXControl::Create(const ActiveXClass& control, IPropertyBag* properties) {
  CreateSite(*this, control, properties);
  site().Show(true);
  Adopt(site().ControlWindow());
}

void ActiveXControl::OnBoundsChanged(const Box& /*old*/) { site().Place(); }

}  // namespace ui
