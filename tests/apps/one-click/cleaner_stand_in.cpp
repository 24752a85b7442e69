// Stands in for a cleaner or a browser. It does nothing, and ends in good order once a file lies
// beside it that has its name with ".end" added.
#include <windows.h>

#include "win/exists.h"
#include "win/path.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  while (!win::IsFile(win::ProgramPath() + L".end")) Sleep(20);
  return 0;
}
