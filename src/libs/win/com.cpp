/*
 * Keeps OLE running for a scope and fills, copies and reads variants; the readers all convert a
 * copy, so the value itself stays as it was.
 */
#include "win/com.h"

#include <ole2.h>

namespace win {
namespace {

// VT_EMPTY when the value does not convert.
Variant Converted(const Variant& value, VARTYPE type) {
  Variant converted;
  // With VARIANT_ALPHABOOL a boolean becomes the text "True" or "False", not "-1" or "0".
  if (FAILED(
          VariantChangeType(&converted, const_cast<Variant*>(&value), VARIANT_ALPHABOOL, type))) {
    VariantClear(&converted);
  }
  return converted;
}

}  // namespace

// S_FALSE, for a thread already initialised, counts as entered too, since it also needs its
// OleUninitialize.
ComScope::ComScope() : entered_(SUCCEEDED(OleInitialize(nullptr))) {}

ComScope::~ComScope() {
  if (entered_) OleUninitialize();
}

Variant::Variant(bool value) : Variant() {
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(int value) : Variant() {
  vt = VT_I4;
  lVal = value;
}

Variant::Variant(double value) : Variant() {
  vt = VT_R8;
  dblVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
  vt = VT_BSTR;
  // The variant takes over the string, and its VariantClear frees it.
  bstrVal = Bstr(text).release();
}

Variant::Variant(IDispatch* object) : Variant() {
  vt = VT_DISPATCH;
  pdispVal = ComPtr<IDispatch>(object).release();
}

Variant::Variant(const VARIANT& other) : Variant() {
  // VariantCopy clears its target first, so the delegated constructor must have initialised it.
  VariantCopy(this, const_cast<VARIANT*>(&other));
}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) VariantCopy(this, const_cast<Variant*>(&other));
  return *this;
}

std::wstring Variant::Text() const {
  const Variant text = Converted(*this, VT_BSTR);
  if (text.vt != VT_BSTR) return {};
  // Taken by length, so embedded nulls survive and a null BSTR gives an empty text.
  return {text.bstrVal, text.bstrVal + SysStringLen(text.bstrVal)};
}

int Variant::Int() const {
  const Variant number = Converted(*this, VT_I4);
  return number.vt == VT_I4 ? number.lVal : 0;
}

bool Variant::Bool() const {
  const Variant flag = Converted(*this, VT_BOOL);
  return flag.vt == VT_BOOL && flag.boolVal;
}

}  // namespace win
