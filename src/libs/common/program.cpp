#include "common/program.h"

#include <windows.h>

#include "ui/dialogs.h"

namespace common {

Program::Program(const Args& args) {
  // The programs run elevated, so no library may come from the folder they were started in.
  SetDllDirectoryW(L"");
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  if (args.language) LoadLanguageSetting(*args.language);
  if (!args.title.empty()) ui::SetProgramTitle(args.title);
}

}  // namespace common
