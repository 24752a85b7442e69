// Late-bound calls, and the values that cross an Automation interface.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "win/com.h"

struct IFontDisp;

namespace win {

// Arguments are in their natural order; `flags` is one of DISPATCH_*.
HRESULT Invoke(IDispatch* object, DISPID member, WORD flags,
               std::initializer_list<VARIANT> arguments = {}, VARIANT* result = nullptr);
// DISPID_UNKNOWN when the object is null or has no such member.
DISPID MemberId(IDispatch* object, const wchar_t* name);
// Empty when it cannot be read.
Variant GetProperty(IDispatch* object, DISPID member);
Variant GetProperty(IDispatch* object, const wchar_t* name);

// Arguments that own nothing.
VARIANT ShortArgument(short value);
VARIANT ByReference(short* value);
VARIANT ByReference(LONG* value);
VARIANT ByReference(float* value);
VARIANT ByReference(SAFEARRAY** bytes);

// Followed through a reference and converted as Automation does.
std::optional<Variant> Converted(const VARIANT& value, VARTYPE type);

template <class T>
ComPtr<T> ObjectOf(const VARIANT& value) {
  const bool is_object = value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
  return ComPtr<IUnknown>(is_object ? value.punkVal : nullptr).As<T>();
}

// An array of bytes, with two dimensions (byte in the row, row) when `row_size` is given.
Variant ByteArray(std::span<const std::uint8_t> bytes, size_t row_size = 0);
// All bytes of an array of any shape; empty for anything but bytes.
std::span<const std::uint8_t> BytesOf(SAFEARRAY* array);
std::span<const std::uint8_t> BytesOf(const VARIANT& value);

ComPtr<IFontDisp> MakeOleFont(std::wstring_view name, double points, bool bold = false);
// Borrowed from the font object, until that changes or ends.
HFONT HandleOf(IFontDisp* font);

// OLE measures objects in hundredths of a millimetre.
SIZE PixelsToHimetric(SIZE pixels);
SIZE HimetricToPixels(SIZE himetric);

}  // namespace win
