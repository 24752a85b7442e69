#include "common/program.h"

#include <windows.h>

#include <cstdlib>
#include <exception>

#include "ui/app.h"
#include "ui/dialogs.h"

namespace common {
namespace {

// A window that cannot be made, say for want of a control library, must not fail in silence.
[[noreturn]] void ReportAndEnd() {
  if (std::current_exception()) ui::ReportException();
  ExitProcess(EXIT_FAILURE);
}

}  // namespace

Program::Program(const Args& args) {
  std::set_terminate(ReportAndEnd);
  // The programs run elevated, so no library may come from the folder they were started in.
  SetDllDirectoryW(L"");
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  if (args.language) LoadLanguageSetting(*args.language);
  if (!args.title.empty()) ui::SetProgramTitle(args.title);
}

}  // namespace common
