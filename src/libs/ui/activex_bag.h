// The stored properties of an ActiveX control, in memory.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win/com_object.h"

namespace ui {

// Keys are matched without regard to case, and keep the order in which they were written.
class PropertyBag final : public win::ComObject<IPropertyBag> {
 public:
  using Entry = std::pair<std::wstring, win::Variant>;

  static win::ComPtr<PropertyBag> Of(std::initializer_list<Entry> entries = {});

  void Set(std::wstring_view key, const VARIANT& value);
  const win::Variant* Find(std::wstring_view key) const;
  const std::vector<Entry>& entries() const { return entries_; }

  STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog*) override;
  STDMETHODIMP Write(LPCOLESTR key, VARIANT* value) override;

 private:
  std::vector<Entry> entries_;
};

}  // namespace ui
