#include "win/automation.h"

#include <olectl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace win {
namespace {

constexpr int kHimetricPerInch = 2540;

VARIANT Reference(VARTYPE type, void* target) {
  VARIANT argument{};
  argument.vt = VT_BYREF | type;
  argument.byref = target;
  return argument;
}

int PixelsPerInch() {
  static const int dpi = [] {
    const HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : USER_DEFAULT_SCREEN_DPI;
  }();
  return dpi;
}

}  // namespace

HRESULT Invoke(IDispatch* object, DISPID member, WORD flags,
               std::initializer_list<VARIANT> arguments, VARIANT* result) {
  if (!object) return E_POINTER;
  std::vector<VARIANT> last_first(std::rbegin(arguments), std::rend(arguments));
  DISPID new_value = DISPID_PROPERTYPUT;
  const bool is_put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  DISPPARAMS parameters{last_first.data(), is_put ? &new_value : nullptr,
                        static_cast<UINT>(last_first.size()), is_put ? 1u : 0u};
  return object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, nullptr,
                        nullptr);
}

DISPID MemberId(IDispatch* object, const wchar_t* name) {
  auto* names = const_cast<wchar_t*>(name);
  DISPID id = DISPID_UNKNOWN;
  const bool found =
      object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id));
  return found ? id : DISPID_UNKNOWN;
}

Variant GetProperty(IDispatch* object, DISPID member) {
  Variant value;
  if (member != DISPID_UNKNOWN) Invoke(object, member, DISPATCH_PROPERTYGET, {}, value.put());
  return value;
}

Variant GetProperty(IDispatch* object, const wchar_t* name) {
  return GetProperty(object, MemberId(object, name));
}

VARIANT ShortArgument(short value) {
  VARIANT argument{};
  argument.vt = VT_I2;
  argument.iVal = value;
  return argument;
}

VARIANT ByReference(short* value) { return Reference(VT_I2, value); }
VARIANT ByReference(LONG* value) { return Reference(VT_I4, value); }
VARIANT ByReference(float* value) { return Reference(VT_R4, value); }
VARIANT ByReference(SAFEARRAY** bytes) { return Reference(VT_ARRAY | VT_UI1, bytes); }

std::optional<Variant> Converted(const VARIANT& value, VARTYPE type) {
  Variant converted;
  if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, type))) return {};
  return converted;
}

Variant ByteArray(std::span<const std::uint8_t> bytes, size_t row_size) {
  SAFEARRAYBOUND bounds[] = {{static_cast<ULONG>(row_size ? row_size : bytes.size()), 0},
                             {static_cast<ULONG>(row_size ? bytes.size() / row_size : 1), 0}};
  Variant array;
  array.parray = SafeArrayCreate(VT_UI1, row_size ? 2 : 1, bounds);
  if (!array.parray) throw std::bad_alloc();
  array.vt = VT_ARRAY | VT_UI1;
  std::copy_n(bytes.data(), BytesOf(array.parray).size(),
              static_cast<std::uint8_t*>(array.parray->pvData));
  return array;
}

std::span<const std::uint8_t> BytesOf(SAFEARRAY* array) {
  if (!array || !array->pvData || array->cDims == 0 || array->cbElements != 1) return {};
  const SAFEARRAYBOUND* bounds = array->rgsabound;
  size_t size = 1;
  for (const SAFEARRAYBOUND& bound : std::span(bounds, array->cDims)) size *= bound.cElements;
  return {static_cast<const std::uint8_t*>(array->pvData), size};
}

std::span<const std::uint8_t> BytesOf(const VARIANT& value) {
  return BytesOf(value.vt == (VT_ARRAY | VT_UI1) ? value.parray : nullptr);
}

ComPtr<IFontDisp> MakeOleFont(std::wstring_view name, double points, bool bold) {
  std::wstring face(name);
  FONTDESC description{.cbSizeofstruct = sizeof(FONTDESC),
                       .lpstrName = face.data(),
                       .sWeight = static_cast<SHORT>(bold ? FW_BOLD : FW_NORMAL)};
  description.cySize.int64 = std::llround(points * 10000);
  ComPtr<IFontDisp> font;
  OleCreateFontIndirect(&description, __uuidof(IFontDisp), font.put_void());
  return font;
}

HFONT HandleOf(IFontDisp* font) {
  HFONT handle = nullptr;
  if (const auto object = ComPtr<IFontDisp>(font).As<IFont>()) object->get_hFont(&handle);
  return handle ? handle : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

SIZE PixelsToHimetric(SIZE pixels) {
  return {MulDiv(pixels.cx, kHimetricPerInch, PixelsPerInch()),
          MulDiv(pixels.cy, kHimetricPerInch, PixelsPerInch())};
}

SIZE HimetricToPixels(SIZE himetric) {
  return {MulDiv(himetric.cx, PixelsPerInch(), kHimetricPerInch),
          MulDiv(himetric.cy, PixelsPerInch(), kHimetricPerInch)};
}

}  // namespace win
