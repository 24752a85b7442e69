#include "ocx/server/module.h"

#include <atomic>

#include "win/com_object.h"
#include "win/module.h"

namespace ocx {
namespace {

std::atomic<long> locks = 0;

class ClassFactory final : public win::ComObject<IClassFactory> {
 public:
  explicit ClassFactory(const ControlClass& served) : served_(served) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return win::ComGuard([&] { return served_.create()->QueryInterface(id, object); });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    locks += lock ? 1 : -1;
    return S_OK;
  }

 private:
  ModuleLock lock_;
  const ControlClass& served_;
};

}  // namespace

ModuleLock::ModuleLock() { ++locks; }
ModuleLock::~ModuleLock() { --locks; }

bool CanUnload(const ControlClass& served) {
  return locks == 0 && !(served.still_busy && served.still_busy());
}

HRESULT GetClassObject(const ControlClass& served, REFCLSID class_id, REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (class_id != served.class_id) return CLASS_E_CLASSNOTAVAILABLE;
  return win::MakeCom<ClassFactory>(served)->QueryInterface(id, object);
}

win::ComPtr<ITypeLib> TypeLibrary() {
  // Loaded once, as every control needs it. Never released: that may not be done while unloading.
  static ITypeLib* const library = [] {
    ITypeLib* loaded = nullptr;
    LoadTypeLibEx(win::ThisModulePath().c_str(), REGKIND_NONE, &loaded);
    return loaded;
  }();
  return win::ComPtr(library);
}

win::ComPtr<ITypeInfo> TypeInfo(REFGUID id) {
  win::ComPtr<ITypeInfo> info;
  if (const auto library = TypeLibrary()) library->GetTypeInfoOfGuid(id, info.put());
  return info;
}

}  // namespace ocx
