// The entry points of a control library.
#include <windows.h>

#include <olectl.h>

#include "ocx/server/module.h"
#include "ocx/server/registration.h"
#include "win/com_object.h"

STDAPI DllCanUnloadNow() { return ocx::CanUnload(ocx::ServedClass()) ? S_OK : S_FALSE; }

STDAPI DllGetClassObject(REFCLSID class_id, REFIID id, void** object) {
  return win::ComGuard(
      [&] { return ocx::GetClassObject(ocx::ServedClass(), class_id, id, object); });
}

STDAPI DllRegisterServer() {
  return win::ComGuard([] { return ocx::Register(ocx::ServedClass()); });
}

STDAPI DllUnregisterServer() {
  return win::ComGuard([] { return ocx::Unregister(ocx::ServedClass()); });
}
