#include "controls/check_box/kq_checkbox.h"

#include <utility>

#include "ui/activex_bag.h"
#include "ui/activex_site.h"
#include "ui/paint.h"
#include "ui/shape.h"
#include "win/automation.h"
#include "win/handle.h"

namespace controls {
namespace {

using win::Variant;

// The numbers of src/ocx/tickctl/tickctl.idl.
constexpr ui::ActiveXClass kClass{
    L"tickctl.ocx", {0xAE0EEE01, 0x21B6, 0x46F7, {0xAB, 0xAA, 0x19, 0xD8, 0xE2, 0x80, 0x59, 0x71}}};
constexpr DISPID kCaption = 0x68030000;
constexpr DISPID kChecked = 0x68030002;
constexpr DISPID kSmall = 0x68030003;
constexpr DISPID kEnabled = 0x68030004;
constexpr DISPID kFont = 0x68030005;
constexpr DISPID kClickEvent = 1;

// The corners of the window, which follow those of the track.
constexpr int kSmallCorner = 9;
constexpr int kBigCorner = 27;

// The radius of the focus ring, which lies on the track's outline.
constexpr int kSmallRing = 6;
constexpr int kBigRing = 14;

Variant OleFont(const ui::Font& font) {
  return Variant(win::MakeOleFont(font.face, font.points, font.bold).get());
}

}  // namespace

kq_checkbox::kq_checkbox(ui::Container& parent, const Args& args)
    : ActiveXControl(parent, ui::Basics::Of(args)), name_(args.name) {
  const auto stored = ui::PropertyBag::Of({
      {L"Enabled", Variant(args.enabled)},
      {L"Checked", Variant(args.checked)},
      {L"Small", Variant(!args.big)},
      {L"RoundedValue", Variant(args.big ? kBigCorner : kSmallCorner)},
      {L"Activecolor", Variant(static_cast<int>(args.active_color))},
      {L"desActivecolor", Variant(static_cast<int>(args.inactive_color))},
      {L"Caption", Variant(args.text.c_str())},
      {L"Font", OleFont(args.font)},
  });
  Create(kClass, stored.get());
  SetTabStop(true);
  if (args.text.empty()) Control::SetText(name_);
}

bool kq_checkbox::checked() const { return Get(kChecked).Bool(); }

void kq_checkbox::SetChecked(bool checked) { Put(kChecked, Variant(checked)); }

void kq_checkbox::SetText(const ui::Caption& text) {
  Put(kCaption, Variant(text.c_str()));
  if (text.empty()) Control::SetText(name_);
}

std::optional<LRESULT> kq_checkbox::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (has_focus_ && message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd(), &paint);
    const win::ScopeExit end([&] { EndPaint(hwnd(), &paint); });
    PaintFocused(dc);
    return 0;
  }
  if (has_focus_ && message == WM_PRINTCLIENT) {
    PaintFocused(reinterpret_cast<HDC>(wparam));
    return 0;
  }
  const bool tab_stop = message == WM_LBUTTONDOWN && GetWindowLongW(hwnd(), GWL_STYLE) & WS_TABSTOP;
  const auto alive = lifetime();
  if (tab_stop && enabled()) Focus();
  if (alive.expired()) return 0;
  return ActiveXControl::OnMessage(message, wparam, lparam);
}

void kq_checkbox::PaintFocused(HDC dc) {
  const SIZE size = client_size();
  const RECT area{0, 0, size.cx, size.cy};
  const ui::BackBuffer buffer(dc, area);
  site().Draw(buffer.dc(), area);
  // The window is a pixel wider and higher than the track.
  const int radius = Get(kSmall).Bool() ? kSmallRing : kBigRing;
  ui::PaintRounded(buffer.dc(), {0, 0, size.cx - 1, size.cy - 1}, radius, ui::kTransparent,
                   ui::kAccent);
}

void kq_checkbox::OnKeyDown(ui::Key& key) {
  if (key.code == VK_SPACE) space_down_ = true;
  KeyDown(key);
}

void kq_checkbox::OnKeyUp(ui::Key& key) {
  const bool turns = key.code == VK_SPACE && std::exchange(space_down_, false);
  const auto alive = lifetime();
  KeyUp(key);
  if (turns && !key.handled && !alive.expired()) Activate();
}

void kq_checkbox::OnFocusChanged(bool focused) {
  has_focus_ = focused;
  space_down_ = false;
  Invalidate();
  ActiveXControl::OnFocusChanged(focused);
}

void kq_checkbox::OnEnabledChanged() {
  ActiveXControl::OnEnabledChanged();
  Put(kEnabled, Variant(enabled()));
}

void kq_checkbox::OnFontChanged() { Put(kFont, OleFont(font())); }

// The other mouse events come from the window, as for any control.
void kq_checkbox::OnEvent(DISPID event, const ui::ActiveXArguments& /*arguments*/) {
  if (event == kClickEvent) Click();
}

}  // namespace controls
