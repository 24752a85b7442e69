// Libraries that are bound at run time.
#pragma once

#include <windows.h>

#include "imaging/codecs/zlib_api.h"

namespace imaging {

// Null when `module` does not export `name`.
template <class Function>
Function FindExport(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Null when zlib lies neither beside this module nor in the system folder. No other folder is
// searched: the programs run with administrator rights.
const Zlib* FindZlib();

}  // namespace imaging
