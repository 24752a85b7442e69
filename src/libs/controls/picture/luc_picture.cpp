/*
 * Drives the image control through its dispatch numbers and turns its events into those of the
 * element. The constructor creates it from a property bag that Stored() fills; later changes go
 * through Put() and Call(). OnEvent() takes the way back, from event number to typed event.
 */
#include "controls/picture/luc_picture.h"

#include "controls/picture/picture_events.h"
#include "ui/activex_bag.h"
#include "win/automation.h"

namespace controls {
namespace {

using win::Variant;

// The numbers of src/ocx/imgctl/imgctl.idl.
constexpr ui::ActiveXClass kClass{
    L"imgctl.ocx", {0xF0C2E501, 0x0250, 0x443F, {0x9F, 0xF3, 0x4E, 0x10, 0xE0, 0x4E, 0x60, 0xFF}}};

// Each number is a base plus an offset, as in kOpacity = 0x68030000 + 28 = 0x6803001C. They have
// to agree with the control's type library, since calls reach it by number alone.
enum Member : DISPID {
  kMethods = 0x60030000,
  kClearImage = kMethods + 38,
  kLoadImageFromArray = kMethods + 40,
  kLoadImageFromHandle = kMethods + 44,
  kFadeInOut = kMethods + 50,
  kOffsetImage = kMethods + 52,
  kIsMouseOver = kMethods + 53,
  kProperties = 0x68030000,
  kIntensityOffset = kProperties + 10,
  kShadowEnabled = kProperties + 21,
  kEnabled = kProperties + 22,
  kRotation = kProperties + 23,
  kRotateEnabled = kProperties + 24,
  kOpacity = kProperties + 28,
  kAutoSize = kProperties + 31,
  kAutoRedraw = kProperties + 36,
};

using enum picture::Event;

// Always with smooth scaling and a back buffer, which scales once and not at every paint.
int Props(const lucPicture::Args& args) {
  // Bits 0 and 3 are fixed; auto_size is bit 2, the shadow bit 7 and rotation bit 8. The defaults
  // give 1 + 8 = 9, and auto_size with a shadow gives 1 + 4 + 8 + 128 = 141.
  return 1 | args.auto_size << 2 | 1 << 3 | args.shadow.has_value() << 7 | args.rotate_enabled << 8;
}

win::ComPtr<ui::PropertyBag> Stored(const lucPicture::Args& args) {
  // Without a shadow the default values are still stored, while bit 7 of Props stays clear.
  const lucPicture::Shadow shadow = args.shadow.value_or(lucPicture::Shadow());
  return ui::PropertyBag::Of({
      {L"Image", win::ByteArray(args.picture)},
      {L"Scaler", Variant(args.scale)},
      {L"Opacity", Variant(args.opacity)},
      {L"Enabled", Variant(args.enabled)},
      {L"HitTest", Variant(args.hit_test)},
      {L"Props", Variant(Props(args))},
      {L"ShadowColor", Variant(static_cast<int>(shadow.color))},
      {L"ShadowDepth", Variant(shadow.depth)},
      {L"ShadowX", Variant(shadow.x)},
      {L"ShadowY", Variant(shadow.y)},
      {L"ShadowOpacity", Variant(shadow.opacity)},
      {L"Caption", Variant(L"")},
  });
}

}  // namespace

// Creation comes first, because the properties below are set on the living control. With a
// picture, the stored state is enough and the constructor ends early.
lucPicture::lucPicture(ui::Container& parent, const Args& args)
    : ActiveXItem(parent, ui::Basics::Of(args), args.name) {
  Create(kClass, Stored(args).get());
  if (!args.picture.empty()) return;
  // A control that is stored without a picture forgets these.
  SetOpacity(args.opacity);
  Put(kAutoRedraw, Variant(true));
  Put(kAutoSize, Variant(args.auto_size));
  Put(kRotateEnabled, Variant(args.rotate_enabled));
  Put(kShadowEnabled, Variant(args.shadow.has_value()));
}

// The array is passed by reference, so `bytes` has to live until the call returns.
bool lucPicture::SetPicture(ui::Asset picture) {
  Variant bytes = win::ByteArray(picture);
  return ClearUnless(Call(kLoadImageFromArray, {win::ByReference(&bytes.parray)}).Bool());
}

bool lucPicture::SetIcon(HICON icon) {
  // Windows handles have 32 significant bits, so the icon survives the narrowing in a 64-bit
  // process too.
  return ClearUnless(Call(kLoadImageFromHandle, {Variant(int{HandleToLong(icon)})}).Bool());
}

// Clears the control after a failed load, so the previous picture does not stay on show as if it
// were the new one. The result is passed through to the caller.
bool lucPicture::ClearUnless(bool loaded) {
  if (!loaded) Call(kClearImage);
  return loaded;
}

int lucPicture::Opacity() const { return Get(kOpacity).Int(); }
void lucPicture::SetOpacity(int percent) { Put(kOpacity, Variant(percent)); }

// The three values go on in the order target, step, interval. The end of the fade comes back
// through OnEvent() as FadeTerminated.
void lucPicture::FadeInOut(int final_opacity, int step_percent, int interval_ms) {
  Call(kFadeInOut, {Variant(final_opacity), Variant(step_percent), Variant(interval_ms)});
}

int lucPicture::Rotation() const { return Get(kRotation).Int(); }
void lucPicture::SetRotation(int degrees) { Put(kRotation, Variant(degrees)); }

int lucPicture::IntensityOffset() const { return Get(kIntensityOffset).Int(); }
void lucPicture::SetIntensityOffset(int percent) { Put(kIntensityOffset, Variant(percent)); }

void lucPicture::OffsetImage(int x, int y) {
  // The control takes both offsets by reference, so they need a variable that outlasts the call.
  POINT offset{x, y};
  Call(kOffsetImage, {Variant(true), win::ByReference(&offset.x), win::ByReference(&offset.y)});
}

bool lucPicture::isMouseOver() const { return Call(kIsMouseOver).Bool(); }

void lucPicture::OnEnabledChanged() { Put(kEnabled, Variant(enabled())); }

// Events without a case, such as those of the keys, are ignored. Nothing follows a raised event
// here, so no member is touched after its handler has run.
void lucPicture::OnEvent(DISPID event, const ui::ActiveXArguments& arguments) {
  switch (event) {
    case kClick:
    case kDblClick:
      // Stored before the event is raised, so that a handler can read clicked_button().
      clicked_button_ = arguments.Int(0);
      return event == kClick ? Click() : DoubleClick();
    case kMouseExit:
      // MouseExit is a reference to MouseLeave, so handlers set under either name run.
      return MouseExit();
    case kMouseEnter:
      return MouseEnter();
    case kMouseUp:
      return MouseUp(arguments.AsMouse());
    case kMouseMove:
      return MouseMove(arguments.AsMouse());
    case kMouseDown:
      return MouseDown(arguments.AsMouse());
    case kFadeTerminated:
      return FadeTerminated(arguments.Int(0));
  }
}

}  // namespace controls
