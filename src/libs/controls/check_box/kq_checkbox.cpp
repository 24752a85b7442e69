#include "controls/check_box/kq_checkbox.h"

#include "ui/activex_bag.h"
#include "win/automation.h"

namespace controls {
namespace {

using win::Variant;

// The numbers of src/ocx/tickctl/tickctl.idl.
constexpr ui::ActiveXClass kClass{
    L"tickctl.ocx", {0xAE0EEE01, 0x21B6, 0x46F7, {0xAB, 0xAA, 0x19, 0xD8, 0xE2, 0x80, 0x59, 0x71}}};
constexpr DISPID kCaption = 0x68030000;
constexpr DISPID kChecked = 0x68030002;
constexpr DISPID kEnabled = 0x68030004;
constexpr DISPID kFont = 0x68030005;
constexpr DISPID kClickEvent = 1;

// The corners of the window, which follow those of the track.
constexpr int kSmallCorner = 9;
constexpr int kBigCorner = 27;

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
  if (args.text.empty()) Control::SetText(name_);
}

bool kq_checkbox::checked() const { return Get(kChecked).Bool(); }

void kq_checkbox::SetChecked(bool checked) { Put(kChecked, Variant(checked)); }

void kq_checkbox::SetText(const ui::Caption& text) {
  Put(kCaption, Variant(text.c_str()));
  if (text.empty()) Control::SetText(name_);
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
