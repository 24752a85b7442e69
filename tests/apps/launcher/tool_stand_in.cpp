// Stands in for any tool: leaves its arguments in "<its own path>.started".

#include <windows.h>

#include "win/file.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return !win::RewriteFile(win::ProgramPath() + L".started", win::EncodeText(win::ArgumentText()));
}
