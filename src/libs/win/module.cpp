#include "win/module.h"

#include "win/path.h"
#include "win/sized_text.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the linker defines it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win {

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ThisModulePath() {
  return OrdinaryPath(SizedText(
      [](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(ThisModule(), buffer, size); }));
}

}  // namespace win
