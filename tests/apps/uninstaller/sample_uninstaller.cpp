// Uninstalls a program: removes the folder that its argument names.

#include <windows.h>

#include "win/launch.h"
#include "win/remove.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return win::Remove(win::Arguments().at(0), {.folders = true}).removed() ? 0 : 1;
}
