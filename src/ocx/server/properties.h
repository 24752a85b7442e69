// Typed access to the property bag in which a container stores a control.
//
// Reader and writer have the same `Property(key, value, fallback)`, so that one function template
// lists a control's keys for both. A value that equals its fallback is not written.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <string>
#include <type_traits>

#include "win/automation.h"

namespace ocx {

class PropertyReader {
 public:
  explicit PropertyReader(IPropertyBag& bag) : bag_(bag) {}

  // Empty when the key is missing.
  win::Variant Value(const wchar_t* key) const;

  template <class T>
  void Property(const wchar_t* key, T& value, const std::type_identity_t<T>& fallback) const {
    const win::Variant stored = Value(key);
    if (stored.vt == VT_EMPTY || !Convert(stored, value)) value = fallback;
  }

 private:
  static bool Convert(const VARIANT& stored, bool& value);
  static bool Convert(const VARIANT& stored, short& value);
  static bool Convert(const VARIANT& stored, LONG& value);
  static bool Convert(const VARIANT& stored, COLORREF& value);
  static bool Convert(const VARIANT& stored, float& value);
  static bool Convert(const VARIANT& stored, std::wstring& value);

  IPropertyBag& bag_;
};

class PropertyWriter {
 public:
  explicit PropertyWriter(IPropertyBag& bag) : bag_(bag) {}

  void Value(const wchar_t* key, VARIANT value);
  // Unless the font is null or the same as `fallback`.
  void Font(const wchar_t* key, IFontDisp* font, IFontDisp* fallback);

  template <class T>
  void Property(const wchar_t* key, const T& value, const std::type_identity_t<T>& fallback) {
    if (value != fallback) Write(key, value);
  }

  // The first failure.
  HRESULT result() const { return result_; }

 private:
  void Write(const wchar_t* key, bool value);
  void Write(const wchar_t* key, short value);
  void Write(const wchar_t* key, LONG value);
  void Write(const wchar_t* key, COLORREF value);
  void Write(const wchar_t* key, float value);
  void Write(const wchar_t* key, const std::wstring& value);

  IPropertyBag& bag_;
  HRESULT result_ = S_OK;
};

}  // namespace ocx
