// What a control library serves, what keeps it loaded, and its type library.
#pragma once

#include <windows.h>

#include <oleidl.h>

#include "win/com.h"

namespace ocx {

// Our controls are active whenever they show, and never take over the menus or the focus.
inline constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                     OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                     OLEMISC_NOUIACTIVATE | OLEMISC_SETCLIENTSITEFIRST;

struct ControlClass {
  const CLSID& class_id;
  const IID& events_id;
  const wchar_t* prog_id;
  bool windowless;  // Where the container allows it.
  bool has_toolbox_bitmap;
  win::ComPtr<IUnknown> (*create)();
  bool (*still_busy)();  // Optional: library code may run although no object is alive.
};

// Each library defines this for its one control.
const ControlClass& ServedClass();

// A member of every object that the library hands out.
class ModuleLock {
 public:
  ModuleLock();
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;
  ~ModuleLock();
};

bool CanUnload(const ControlClass& served);
HRESULT GetClassObject(const ControlClass& served, REFCLSID class_id, REFIID id, void** object);

// From the library's own resource, so nothing has to be registered. Null on failure.
win::ComPtr<ITypeLib> TypeLibrary();
win::ComPtr<ITypeInfo> TypeInfo(REFGUID id);

}  // namespace ocx
