// The IDispatch half of a dual interface, answered from the type library.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "ocx/server/module.h"
#include "ocx/server/script_arguments.h"
#include "win/com_object.h"

namespace ocx {

// Answers the four IDispatch methods for a dual interface. The type information is fetched at
// first use, and Invoke passes a call by number on to the matching method of this object.
template <class Interface>
class Dual : public Interface {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return win::ComReturn(count, 1); }

  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (index != 0) return DISP_E_BADINDEX;
    return Described() ? win::ComReturn(info, info_) : TYPE_E_CANTLOADLIBRARY;
  }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return Described() ? info_->GetIDsOfNames(names, count, ids) : TYPE_E_CANTLOADLIBRARY;
  }

  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments,
                      VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) override {
    if (!arguments) return E_INVALIDARG;
    // Without type information neither the arguments nor the member can be resolved.
    if (!Described()) return TYPE_E_CANTLOADLIBRARY;
    // An event handler may drop the host's last reference in the middle of the call.
    const win::ComPtr<Interface> self(this);
    return win::ComGuard([&] {
      std::vector<VARIANT> fitted = FitScriptArguments(*info_.get(), member, *arguments);
      // Only this copy points to the fitted arguments, so the caller's structure is unchanged. The
      // vector has to outlive the call.
      DISPPARAMS call = *arguments;
      call.rgvarg = fitted.data();
      return info_->Invoke(self.get(), member, flags, &call, result, exception, bad_argument);
    });
  }

 private:
  bool Described() {
    // A failed load leaves info_ empty, so the next call tries again.
    if (!info_) win::ComGuard([this] { info_ = TypeInfo(__uuidof(Interface)); });
    return static_cast<bool>(info_);
  }

  win::ComPtr<ITypeInfo> info_;
};

inline HRESULT ReturnBool(VARIANT_BOOL* out, bool value) {
  // Automation's true is -1, so a plain bool must not be stored as it is.
  return win::ComReturn(out, value ? VARIANT_TRUE : VARIANT_FALSE);
}

inline HRESULT ReturnText(BSTR* out, std::wstring_view text) {
  if (!out) return E_POINTER;
  *out = win::Bstr(text).release();
  return *out ? S_OK : E_OUTOFMEMORY;
}

// A null BSTR has length 0 and gives an empty string. Going by the stored length keeps embedded
// null characters.
inline std::wstring TextOf(BSTR text) { return {text, text + SysStringLen(text)}; }

}  // namespace ocx
