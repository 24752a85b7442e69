// The methods and properties of lucPicture: Automation's types in, plain calls out.
#include <windows.h>

#include <string>

#include "imaging/gdiplus_keeper.h"
#include "ocx/imgctl/mouse_pointer.h"
#include "ocx/imgctl/picture_control.h"

namespace imgctl {
namespace {

using imaging::AlphaDib;
using ocx::ReturnBool;
using win::ComReturn;
using Needs = PictureView::Needs;

// An optional argument by reference; the value used is written back.
int OrDefault(LONG* argument, LONG fallback) {
  if (!argument) return fallback;
  if (*argument <= 0) *argument = fallback;
  return *argument;
}

// The module behind a host's global object, which tells it as `App.hInstance` or `hInstance`.
HMODULE ModuleOf(IDispatch* global) {
  const auto app = win::ObjectOf<IDispatch>(win::GetProperty(global, L"App"));
  const auto instance =
      win::Converted(win::GetProperty(app ? app.get() : global, L"hInstance"), VT_I8);
  return instance ? reinterpret_cast<HMODULE>(instance->llVal) : nullptr;
}

// A resource's name or number, as FindResource takes it.
class ResourceName {
 public:
  explicit ResourceName(const VARIANT& argument) {
    VariantCopyInd(&value_, const_cast<VARIANT*>(&argument));
  }
  bool IsText() const { return value_.vt == VT_BSTR; }
  int number() const { return value_.Int(); }
  const wchar_t* get() const { return IsText() ? value_.bstrVal : MAKEINTRESOURCEW(number()); }

 private:
  win::Variant value_;
};

class PictureAutomation final : public PictureControl {
 public:
  // ---- The picture

  STDMETHODIMP ClearImage() override {
    return Run([this] { view_.Clear(); });
  }

  STDMETHODIMP Refresh() override {
    return Run([this] {
      ReadScaleMode();
      Invalidate();
    });
  }

  STDMETHODIMP LoadImage_FromArray(SAFEARRAY** bytes, LONG* width, LONG* height, LONG* depth,
                                   VARIANT_BOOL* success) override {
    if (!bytes) return E_POINTER;
    return LoadSource(success, [&](AlphaDib& dib) {
      return dib.LoadPicture_Stream(win::BytesOf(*bytes), Wish(width, height, depth));
    });
  }

  STDMETHODIMP LoadImage_FromFile(BSTR path, LONG* width, LONG* height, LONG* depth,
                                  VARIANT_BOOL* success) override {
    return LoadSource(success, [&](AlphaDib& dib) {
      return dib.LoadPicture_File(ocx::TextOf(path), Wish(width, height, depth));
    });
  }

  STDMETHODIMP LoadImage_FromStdPicture(IPictureDisp* picture, VARIANT_BOOL* success) override {
    return LoadConverted(success, [&](AlphaDib& dib) {
      return dib.LoadPicture_StdPicture(win::ComPtr(picture).As<IPicture>().get());
    });
  }

  STDMETHODIMP LoadImage_FromClipboard(VARIANT_BOOL* success) override {
    return LoadConverted(success, [](AlphaDib& dib) { return dib.LoadPicture_ClipBoard(); });
  }

  STDMETHODIMP LoadImage_FromHandle(LONG handle, VARIANT_BOOL* success) override {
    return LoadConverted(
        success, [&](AlphaDib& dib) { return dib.LoadPicture_ByHandle(LongToHandle(handle)); });
  }

  STDMETHODIMP LoadImage_FromResource(IDispatch* global, VARIANT section, VARIANT id, LONG* width,
                                      LONG* height, LONG* depth, VARIANT_BOOL* success) override {
    return LoadSource(success, [&](AlphaDib& dib) {
      imaging::LoadOptions options = Wish(width, height, depth);
      options.save_format = false;
      const ResourceName type(section), name(id);
      if (type.IsText())
        return dib.LoadPicture_Resource(ModuleOf(global), name.get(), type.get(), options);
      const auto kind = static_cast<imaging::PictureResource>(type.number());
      return kind >= imaging::PictureResource::kBitmap &&
             kind <= imaging::PictureResource::kCursor &&
             dib.LoadPicture_Resource(ModuleOf(global), name.get(), kind);
    });
  }

  STDMETHODIMP LoadImage_FromOrignalBytes(LONG* width, LONG* height, LONG* depth,
                                          VARIANT_BOOL* success) override {
    return LoadSource(success, [&](AlphaDib& dib) {
      return dib.LoadPicture_FromOrignalFormat(Wish(width, height, depth));
    });
  }

  STDMETHODIMP GetImageBytes(SAFEARRAY** out, LONG* scan_width, VARIANT_BOOL as_2d,
                             VARIANT_BOOL bgr, VARIANT_BOOL bottom_up, VARIANT_BOOL premultiplied,
                             VARIANT_BOOL as_file, VARIANT_BOOL* success) override {
    if (!out || !scan_width || !success) return E_POINTER;
    *success = VARIANT_FALSE;
    if (!view_.picture().IsReal()) return S_OK;
    return Run([&] {
      const auto bytes = as_file ? view_.picture().FileBytes()
                                 : dib().GetDIBbits({.bgr = bgr != 0,
                                                     .bottom_up = bottom_up != 0,
                                                     .premultiplied = premultiplied != 0});
      if (!bytes) return S_OK;
      win::Variant array = win::ByteArray(*bytes, as_2d && !as_file ? dib().scanWidth() : 0);
      std::swap(array.parray, *out);  // The caller's old array ends with the variant.
      if (!as_file) *scan_width = dib().scanWidth();
      return ReturnBool(success, true);
    });
  }

  STDMETHODIMP SetImageBytes(SAFEARRAY** bytes, VARIANT_BOOL bgr, VARIANT_BOOL bottom_up,
                             VARIANT_BOOL* success) override {
    if (!bytes) return E_POINTER;
    return Run([&] {
      return ReturnBool(success, view_.SetBits(win::BytesOf(*bytes),
                                               {.bgr = bgr != 0, .bottom_up = bottom_up != 0}));
    });
  }

  STDMETHODIMP GetImageScales(LONG* width, LONG* height, LONG method, LONG box_width,
                              LONG box_height, VARIANT_BOOL rotated) override {
    if (!width || !height) return E_POINTER;
    if (const auto scaled = view_.Scales(method, {box_width, box_height}, rotated)) {
      *width = scaled->cx;
      *height = scaled->cy;
    }
    return S_OK;
  }

  STDMETHODIMP get_ImageType(::eImageFormatUC* out) override {
    return Run([&] {
      return ComReturn(out, view_.picture().StoredFormat(settings().keep_original_format));
    });
  }
  STDMETHODIMP get_GDIplusInitialized(VARIANT_BOOL* out) override {
    return ReturnBool(out, shared_->gdiToken() != 0);
  }
  STDMETHODIMP get_GDIplusEnabled(VARIANT_BOOL* out) override {
    return Run([&] { return ReturnBool(out, dib().isGDIplusEnabled()); });
  }

  // ---- Layout and drawing

  STDMETHODIMP FadeInOut(LONG target, LONG step_percent, LONG interval_ms) override {
    return Run([&] { fader_.Start(target, step_percent, interval_ms); });
  }

  STDMETHODIMP OffsetImage(VARIANT_BOOL set, LONG* x, LONG* y, LONG* shadow_x,
                           LONG* shadow_y) override {
    if (!x || !y) return E_POINTER;
    if (set) {
      const POINT shadow{shadow_x ? *shadow_x : 0, shadow_y ? *shadow_y : 0};
      return Run([&] { view_.OffsetImage({*x, *y}, shadow); });
    }
    *x = view_.image_offset().x;
    *y = view_.image_offset().y;
    if (shadow_x) *shadow_x = settings().shadow_x;
    if (shadow_y) *shadow_y = settings().shadow_y;
    return S_OK;
  }

  STDMETHODIMP get_AutoRedraw(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().auto_redraw);
  }
  STDMETHODIMP put_AutoRedraw(VARIANT_BOOL* value) override {
    return Put(&Settings::auto_redraw, value, Needs::kRebuild);
  }
  STDMETHODIMP get_AutoSize(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().auto_size);
  }
  STDMETHODIMP put_AutoSize(VARIANT_BOOL* value) override {
    return Put(&Settings::auto_size, value, Needs::kLayout);
  }
  STDMETHODIMP get_ScaleMethod(lcScaleMethod* out) override {
    return ComReturn(out, settings().scale_method);
  }
  STDMETHODIMP put_ScaleMethod(lcScaleMethod* value) override {
    return Put(&Settings::scale_method, value, Needs::kLayout);
  }
  STDMETHODIMP get_StretchQuality(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().stretch_quality);
  }
  STDMETHODIMP put_StretchQuality(VARIANT_BOOL* value) override {
    return Put(&Settings::stretch_quality, value, Needs::kRebuild);
  }
  STDMETHODIMP get_RotateEnabled(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().rotate_enabled);
  }
  STDMETHODIMP put_RotateEnabled(VARIANT_BOOL* value) override {
    return Put(&Settings::rotate_enabled, value, Needs::kLayout);
  }
  STDMETHODIMP get_Rotation(LONG* out) override { return ComReturn(out, settings().rotation); }
  STDMETHODIMP put_Rotation(LONG value) override {
    return Run([&] { view_.SetRotation(value); });
  }
  STDMETHODIMP get_Opacity(LONG* out) override { return ComReturn(out, settings().opacity); }
  STDMETHODIMP put_Opacity(LONG value) override {
    return Run([&] { view_.SetOpacity(value); });
  }
  STDMETHODIMP get_grayScale(lcGrayScales* out) override {
    return ComReturn(out, settings().gray_scale);
  }
  STDMETHODIMP put_grayScale(lcGrayScales* value) override {
    return PutWithin(&Settings::gray_scale, value, 0, lcBlueGreenMask, Needs::kRepaint);
  }
  STDMETHODIMP get_IntensityOffset(float* out) override {
    return ComReturn(out, settings().intensity);
  }
  STDMETHODIMP put_IntensityOffset(float* value) override {
    return PutWithin(&Settings::intensity, value, -100, 100, Needs::kRepaint);
  }
  STDMETHODIMP get_KeepOriginalFormat(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().keep_original_format);
  }
  STDMETHODIMP put_KeepOriginalFormat(VARIANT_BOOL* value) override {
    return Put(&Settings::keep_original_format, value, Needs::kNothing);
  }

  // ---- Effects

  STDMETHODIMP get_Mirror(lcMirrorEnum* out) override { return ComReturn(out, effects().mirror); }
  STDMETHODIMP put_Mirror(lcMirrorEnum* value) override {
    return Put(&PictureView::SetMirror, value);
  }
  STDMETHODIMP get_InversedImage(VARIANT_BOOL* out) override {
    return ReturnBool(out, effects().inverted);
  }
  STDMETHODIMP put_InversedImage(VARIANT_BOOL* value) override {
    return Put(&PictureView::SetInverted, value);
  }
  STDMETHODIMP get_MaskUsed(lcMaskSource* out) override {
    return ComReturn(out, effects().mask_source);
  }
  STDMETHODIMP put_MaskUsed(lcMaskSource* value) override {
    return Put(&PictureView::SetMaskSource, value);
  }
  STDMETHODIMP get_MaskColor(OLE_COLOR* out) override {
    return ComReturn(out, effects().mask_color);
  }
  STDMETHODIMP put_MaskColor(OLE_COLOR* value) override {
    return Put(&PictureView::SetMaskColor, value);
  }

  // ---- The shadow

  STDMETHODIMP OffsetShadow(LONG* x, LONG* y) override {
    return x && y ? Run([&] { view_.OffsetShadow({*x, *y}); }) : E_POINTER;
  }

  STDMETHODIMP get_ShadowEnabled(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().shadow_enabled);
  }
  STDMETHODIMP put_ShadowEnabled(VARIANT_BOOL* value) override {
    return Put(&Settings::shadow_enabled, value, Needs::kRebuild);
  }
  STDMETHODIMP get_ShadowColor(OLE_COLOR* out) override {
    return ComReturn(out, settings().shadow_color);
  }
  STDMETHODIMP put_ShadowColor(OLE_COLOR* value) override {
    return Put(&Settings::shadow_color, value, Needs::kRebuild);
  }
  STDMETHODIMP get_ShadowDepth(LONG* out) override {
    return ComReturn(out, settings().shadow_depth);
  }
  STDMETHODIMP put_ShadowDepth(LONG* value) override {
    return PutWithin(&Settings::shadow_depth, value, 0, 10, Needs::kRebuild);
  }
  STDMETHODIMP get_ShadowOffsetX(LONG* out) override { return ComReturn(out, settings().shadow_x); }
  STDMETHODIMP put_ShadowOffsetX(LONG* value) override {
    return Put(&Settings::shadow_x, value, ShadowRepaint());
  }
  STDMETHODIMP get_ShadowOffsetY(LONG* out) override { return ComReturn(out, settings().shadow_y); }
  STDMETHODIMP put_ShadowOffsetY(LONG* value) override {
    return Put(&Settings::shadow_y, value, ShadowRepaint());
  }
  STDMETHODIMP get_ShadowOpacity(LONG* out) override {
    return ComReturn(out, settings().shadow_opacity);
  }
  STDMETHODIMP put_ShadowOpacity(LONG* value) override {
    return PutWithin(&Settings::shadow_opacity, value, 0, 100, ShadowRepaint());
  }

  // ---- The mouse

  STDMETHODIMP isMouseOver(VARIANT_BOOL* out) override { return ReturnBool(out, HasPointer()); }

  STDMETHODIMP get_Enabled(VARIANT_BOOL* out) override {
    return ReturnBool(out, settings().enabled);
  }
  STDMETHODIMP put_Enabled(VARIANT_BOOL* value) override {
    if (value && !*value) ForgetPointer();
    return Put(&Settings::enabled, value, Needs::kRebuild);
  }
  STDMETHODIMP get_HitTest(lcHitTestStyle* out) override {
    return ComReturn(out, settings().hit_test);
  }
  STDMETHODIMP put_HitTest(lcHitTestStyle* value) override {
    return PutWithin(&Settings::hit_test, value, 0, lcShapedRgn, Needs::kRebuild);
  }
  STDMETHODIMP get_MousePointer(short* out) override { return ComReturn(out, pointer_.pointer); }
  STDMETHODIMP put_MousePointer(short* value) override {
    if (!value) return E_POINTER;
    return Change([&] {
      if (IsMousePointer(*value)) pointer_.pointer = *value;
    });
  }
  STDMETHODIMP get_MouseIcon(IPictureDisp** out) override { return ComReturn(out, pointer_.icon); }
  STDMETHODIMP put_MouseIcon(IPictureDisp** value) override {
    return value ? putref_MouseIcon(*value) : E_POINTER;
  }
  STDMETHODIMP putref_MouseIcon(IPictureDisp* value) override {
    return Change([&] { pointer_.icon = win::ComPtr(value); });
  }
  STDMETHODIMP get_OLEDropMode(lcOLEDropMode* out) override {
    return ComReturn(out, pointer_.drop_mode);
  }
  STDMETHODIMP put_OLEDropMode(lcOLEDropMode* value) override {
    if (!value) return E_POINTER;
    return Change([&] {
      if (*value == lcDropNone || *value == lcDropManual) pointer_.drop_mode = *value;
    });
  }

  // ---- The caption

  STDMETHODIMP get_Caption(BSTR* out) override { return ocx::ReturnText(out, caption_.text); }
  STDMETHODIMP put_Caption(BSTR value) override {
    return Change([&] { caption_.text = ocx::TextOf(value); });
  }
  STDMETHODIMP get_ForeColor(OLE_COLOR* out) override { return ComReturn(out, caption_.color); }
  STDMETHODIMP put_ForeColor(OLE_COLOR value) override {
    return Change([&] { caption_.color = value; });
  }
  STDMETHODIMP get_Font(IFontDisp** out) override { return ComReturn(out, caption_.font); }
  STDMETHODIMP putref_Font(IFontDisp* value) override {
    return value ? Change([&] { caption_.font = win::ComPtr(value); }) : E_POINTER;
  }
  STDMETHODIMP get_FontName(BSTR* out) override {
    return Run([&] { return ocx::ReturnText(out, font().name); });
  }
  STDMETHODIMP put_FontName(BSTR value) override {
    return PutFont(&FontFacts::name, value ? value : L"");
  }
  STDMETHODIMP get_FontSize(float* out) override {
    return Run([&] { return ComReturn(out, font().points); });
  }
  STDMETHODIMP put_FontSize(float value) override { return PutFont(&FontFacts::points, value); }
  STDMETHODIMP get_FontBold(VARIANT_BOOL* out) override {
    return Run([&] { return ReturnBool(out, font().bold); });
  }
  STDMETHODIMP put_FontBold(VARIANT_BOOL value) override {
    return PutFont(&FontFacts::bold, value);
  }
  STDMETHODIMP get_FontItalic(VARIANT_BOOL* out) override {
    return Run([&] { return ReturnBool(out, font().italic); });
  }
  STDMETHODIMP put_FontItalic(VARIANT_BOOL value) override {
    return PutFont(&FontFacts::italic, value);
  }
  STDMETHODIMP get_FontStrikethru(VARIANT_BOOL* out) override {
    return Run([&] { return ReturnBool(out, font().strikethrough); });
  }
  STDMETHODIMP put_FontStrikethru(VARIANT_BOOL value) override {
    return PutFont(&FontFacts::strikethrough, value);
  }

 private:
  const Settings& settings() const { return view_.settings(); }
  const Effects& effects() const { return view_.picture().effects(); }
  const AlphaDib& dib() const { return view_.picture().dib(); }
  FontFacts font() const { return FactsOf(caption_.font.get()); }
  Needs ShadowRepaint() const {
    return settings().shadow_enabled ? Needs::kRepaint : Needs::kNothing;
  }

  imaging::LoadOptions Wish(LONG* width, LONG* height, LONG* depth) const {
    return {.icon_width = OrDefault(width, size().cx),
            .icon_height = OrDefault(height, size().cy),
            .icon_bit_depth = OrDefault(depth, 32),
            .save_format = settings().keep_original_format};
  }

  template <class Loader>
  HRESULT LoadSource(VARIANT_BOOL* success, Loader loader) {
    return Run([&] { return ReturnBool(success, view_.Load(loader)); });
  }
  template <class Loader>
  HRESULT LoadConverted(VARIANT_BOOL* success, Loader loader) {
    return Run([&] { return ReturnBool(success, view_.LoadConverted(loader)); });
  }

  template <class Field, class Value>
  HRESULT Put(Field Settings::*field, Value* value, Needs needs) {
    return value ? Run([&] { view_.Set(field, *value, needs); }) : E_POINTER;
  }
  template <class Field, class Value>
  HRESULT PutWithin(Field Settings::*field, Value* value, int low, int high, Needs needs) {
    return value ? Run([&] { view_.SetWithin(field, *value, low, high, needs); }) : E_POINTER;
  }
  template <class Argument, class Value>
  HRESULT Put(void (PictureView::*setter)(Argument), Value* value) {
    return value ? Run([&] { (view_.*setter)(*value); }) : E_POINTER;
  }
  template <class Field, class Value>
  HRESULT PutFont(Field FontFacts::*field, Value value) {
    return Change([&] {
      FontFacts facts = font();
      facts.*field = value;
      caption_.SetFontFacts(facts);
    });
  }

  // For the properties that are not the view's.
  template <class F>
  HRESULT Change(F change) {
    return Run([&] {
      change();
      Invalidate();
      NotifyChanged();
    });
  }
};

}  // namespace
}  // namespace imgctl

const ocx::ControlClass& ocx::ServedClass() {
  static const ControlClass served{
      .class_id = CLSID_lucPicture,
      .events_id = DIID___lucPicture,
      .prog_id = L"Lucentia.lucPicture",
      .windowless = true,
      .has_toolbox_bitmap = true,
      .create = [] { return win::ComPtr(win::MakeCom<imgctl::PictureAutomation>()->Identity()); },
      .still_busy = imaging::GdiPlusKeepersAlive,
  };
  return served;
}
