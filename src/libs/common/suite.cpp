#include "common/suite.h"

#include <string>

#include "win/launch.h"
#include "win/path.h"

namespace common {

void StartTool(std::wstring_view file_name, std::wstring_view switches) {
  win::StartProgram(win::InProgramFolder(file_name), {.raw_arguments = std::wstring(switches)})
      .status()
      .Ignore();
}

void OpenHelp(std::wstring_view switches) {
  win::ShellOpen(win::InProgramFolder(L"Help.chm"), {}, {.raw_arguments = std::wstring(switches)})
      .Ignore();
}

}  // namespace common
