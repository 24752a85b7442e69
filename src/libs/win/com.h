// COM: initialisation, and owners for interface pointers, strings and variants.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <string>
#include <string_view>
#include <utility>

#include "win/status.h"

namespace win {

// Puts the thread into a single-threaded apartment, with OLE, until the end of the scope. Nests.
class ComScope {
 public:
  ComScope();
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope();

 private:
  bool entered_;
};

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Adds a reference; `Adopt` takes over the caller's.
  explicit ComPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  static ComPtr Adopt(T* object) {
    ComPtr owner;
    owner.object_ = object;
    return owner;
  }
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(other.release()) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() { reset(); }

  explicit operator bool() const { return object_ != nullptr; }
  T* operator->() const { return object_; }
  T* get() const { return object_; }
  [[nodiscard]] T* release() { return std::exchange(object_, nullptr); }
  void reset() {
    if (T* object = release()) object->Release();
  }
  // For calls that hand out an interface through a pointer.
  T** put() {
    reset();
    return &object_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }

  // Null when the object does not have that interface.
  template <class Other>
  ComPtr<Other> As() const {
    ComPtr<Other> other;
    if (object_) object_->QueryInterface(__uuidof(Other), other.put_void());
    return other;
  }

 private:
  T* object_ = nullptr;
};

template <class T>
Result<ComPtr<T>> CreateInstance(REFCLSID id, DWORD context = CLSCTX_INPROC_SERVER) {
  ComPtr<T> object;
  const HRESULT result = CoCreateInstance(id, nullptr, context, __uuidof(T), object.put_void());
  if (FAILED(result)) return Status::FromHresult(result);
  return object;
}

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text)
      : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  Bstr(Bstr&& other) noexcept : text_(other.release()) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() { SysFreeString(text_); }

  BSTR get() const { return text_; }
  [[nodiscard]] BSTR release() { return std::exchange(text_, nullptr); }
  BSTR* put() {
    SysFreeString(release());
    return &text_;
  }
  std::wstring Text() const { return {text_, text_ + SysStringLen(text_)}; }

 private:
  BSTR text_ = nullptr;
};

// A VARIANT that clears itself; an array of these is an array of VARIANTs.
class Variant : public VARIANT {
 public:
  Variant() { VariantInit(this); }
  explicit Variant(bool value);
  explicit Variant(int value);
  explicit Variant(double value);
  explicit Variant(std::wstring_view text);
  explicit Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
  explicit Variant(IDispatch* object);
  explicit Variant(const VARIANT& other);
  Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
  Variant& operator=(const Variant& other);
  ~Variant() { VariantClear(this); }

  VARIANT* put() {
    VariantClear(this);
    return this;
  }
  // Converted as Automation does; empty, 0 or false when that fails.
  std::wstring Text() const;
  int Int() const;
  bool Bool() const;
};

}  // namespace win
