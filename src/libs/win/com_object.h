// For implementing COM objects.
#pragma once

#include <windows.h>

#include <new>
#include <utility>

#include "win/com.h"

namespace win {

// `object` as the first of `Interfaces` that has this identifier, or null.
template <class... Interfaces, class T>
void* AsInterface(REFIID id, T* object) {
  void* found = nullptr;
  (void)((id == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(object))) || ...);
  return found;
}

// IUnknown for an object of one apartment. Make it with `MakeCom`.
template <class First, class... Rest>
class ComObject : public First, public Rest... {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = id == __uuidof(IUnknown) ? Identity() : FindInterface(id);
    if (!*object) return E_NOINTERFACE;
    ++references_;
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    if (--references_ > 0) return references_;
    references_ = 1;  // The destructor may hand out references of its own.
    delete this;
    return 0;
  }

  IUnknown* Identity() { return static_cast<First*>(this); }

 protected:
  virtual ~ComObject() = default;

  // Override to answer for the interfaces that the listed ones derive from, too.
  virtual void* FindInterface(REFIID id) { return AsInterface<First, Rest...>(id, this); }

 private:
  ULONG references_ = 1;
};

template <class T, class... Arguments>
ComPtr<T> MakeCom(Arguments&&... arguments) {
  return ComPtr<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

// Runs the body of a COM method, which returns an HRESULT or nothing, and lets no exception out.
template <class F>
HRESULT ComGuard(F&& body) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// Fills an out parameter.
template <class T, class Value>
HRESULT ComReturn(T* out, Value value) {
  if (!out) return E_POINTER;
  *out = static_cast<T>(value);
  return S_OK;
}

template <class T, class Object>
HRESULT ComReturn(T** out, ComPtr<Object> object) {
  if (!out) return E_POINTER;
  *out = object.release();
  return S_OK;
}

// An IDispatch without names or type information, as event sinks and ambient properties are.
template <class... Others>
class NumberedDispatch : public ComObject<IDispatch, Others...> {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return ComReturn(count, 0); }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }
};

}  // namespace win
