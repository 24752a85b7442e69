#include "ocx/server/registration.h"

#include <olectl.h>

#include <iterator>
#include <vector>

#include "win/module.h"
#include "win/registry.h"

namespace ocx {
namespace {

constexpr wchar_t kControlCategory[] = L"{40FC6ED4-2438-11CF-A3DB-080036F12502}";

struct Entry {
  win::KeyPath key;
  std::wstring text;
  const wchar_t* name = L"";
};

std::wstring GuidText(REFGUID id) {
  wchar_t text[39] = {};
  StringFromGUID2(id, text, std::size(text));
  return text;
}

win::KeyPath ClassKey(const ControlClass& served) {
  return {HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(served.class_id)};
}

win::KeyPath ProgIdKey(const ControlClass& served) { return {HKEY_CLASSES_ROOT, served.prog_id}; }

TLIBATTR AttributesOf(ITypeLib* library) {
  TLIBATTR* borrowed = nullptr;
  if (FAILED(library->GetLibAttr(&borrowed))) return {};
  const TLIBATTR attributes = *borrowed;
  library->ReleaseTLibAttr(borrowed);
  return attributes;
}

std::vector<Entry> Entries(const ControlClass& served, const TLIBATTR& library) {
  const win::KeyPath key = ClassKey(served);
  const std::wstring path = win::ThisModulePath();
  std::vector<Entry> entries = {
      {ProgIdKey(served), served.prog_id},
      {ProgIdKey(served).Child(L"CLSID"), GuidText(served.class_id)},
      {key, served.prog_id},
      {key.Child(L"ProgID"), served.prog_id},
      {key.Child(L"InprocServer32"), path},
      {key.Child(L"InprocServer32"), L"Apartment", L"ThreadingModel"},
      {key.Child(L"Control"), L""},
      {key.Child(L"Implemented Categories").Child(kControlCategory), L""},
      {key.Child(L"MiscStatus"), L"0"},
      {key.Child(L"MiscStatus\\1"), std::to_wstring(kMiscStatus)},
      {key.Child(L"TypeLib"), GuidText(library.guid)},
      {key.Child(L"Version"),
       std::to_wstring(library.wMajorVerNum) + L"." + std::to_wstring(library.wMinorVerNum)},
  };
  if (served.has_toolbox_bitmap) {
    entries.push_back({key.Child(L"ToolboxBitmap32"), path + L", 30000"});
  }
  return entries;
}

HRESULT WriteAll(const ControlClass& served) {
  const auto library = TypeLibrary();
  if (!library || FAILED(RegisterTypeLib(library.get(), win::ThisModulePath().data(), nullptr))) {
    return SELFREG_E_TYPELIB;
  }
  for (const Entry& entry : Entries(served, AttributesOf(library.get()))) {
    if (!win::WriteRegString(entry.key, entry.name, entry.text)) return SELFREG_E_CLASS;
  }
  return S_OK;
}

bool Remove(const win::KeyPath& key) {
  const win::Status status = win::DeleteRegTree(key);
  return status || status.NotFound();
}

}  // namespace

HRESULT Register(const ControlClass& served) {
  const HRESULT result = WriteAll(served);
  if (FAILED(result)) Unregister(served);
  return result;
}

HRESULT Unregister(const ControlClass& served) {
  const auto library = TypeLibrary();
  if (!library) return SELFREG_E_TYPELIB;
  const TLIBATTR about = AttributesOf(library.get());
  // This fails when nothing is registered, so the key decides whether all went well.
  UnRegisterTypeLib(about.guid, about.wMajorVerNum, about.wMinorVerNum, about.lcid, about.syskind);
  if (!Remove({HKEY_CLASSES_ROOT, L"TypeLib\\" + GuidText(about.guid)})) return SELFREG_E_TYPELIB;
  return Remove(ProgIdKey(served)) && Remove(ClassKey(served)) ? S_OK : SELFREG_E_CLASS;
}

}  // namespace ocx
