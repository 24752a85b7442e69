#include "ui/activex_bag.h"

#include "win/text.h"

namespace ui {

win::ComPtr<PropertyBag> PropertyBag::Of(std::initializer_list<Entry> entries) {
  auto bag = win::MakeCom<PropertyBag>();
  bag->entries_ = entries;
  return bag;
}

void PropertyBag::Set(std::wstring_view key, const VARIANT& value) {
  std::erase_if(entries_, [&](const Entry& entry) { return win::EqualsNoCase(entry.first, key); });
  entries_.emplace_back(key, value);
}

const win::Variant* PropertyBag::Find(std::wstring_view key) const {
  for (const auto& [name, value] : entries_) {
    if (win::EqualsNoCase(name, key)) return &value;
  }
  return nullptr;
}

STDMETHODIMP PropertyBag::Read(LPCOLESTR key, VARIANT* value, IErrorLog*) {
  if (!key || !value) return E_POINTER;
  auto* stored = const_cast<win::Variant*>(Find(key));
  if (!stored) return E_INVALIDARG;
  // Only the type of the caller's variant is initialised.
  const VARTYPE wanted = value->vt;
  VariantInit(value);
  return wanted == VT_EMPTY ? VariantCopy(value, stored)
                            : VariantChangeType(value, stored, 0, wanted);
}

STDMETHODIMP PropertyBag::Write(LPCOLESTR key, VARIANT* value) {
  return key && value ? win::ComGuard([&] { Set(key, *value); }) : E_POINTER;
}

}  // namespace ui
