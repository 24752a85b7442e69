// Typed access to the property bag in which a container stores a control.
//
// Reader and writer have the same Property, Object and Font, so that one function template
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
  template <class T>
  void Object(const wchar_t* key, win::ComPtr<T>& object) const {
    object = win::ObjectOf<T>(Value(key));
  }
  // Stays as it is when there is neither a stored font nor a fallback.
  void Font(const wchar_t* key, win::ComPtr<IFontDisp>& font, IFontDisp* fallback) const;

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

  template <class T>
  void Property(const wchar_t* key, const T& value, const std::type_identity_t<T>& fallback) {
    if (value != fallback) Write(key, value);
  }
  template <class T>
  void Object(const wchar_t* key, const win::ComPtr<T>& object) {
    if (object) Value(key, win::Variant(object.get()));
  }
  void Font(const wchar_t* key, const win::ComPtr<IFontDisp>& font, IFontDisp* fallback);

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
