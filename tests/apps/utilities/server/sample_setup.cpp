// Stands in for the setup, and leaves a mark when it is run.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return !CreateDirectoryW(L"C:\\SetupRan", nullptr);
}
