// Holds the file named on its command line open, as a browser does, until it is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR path, int) {
  // The test itself opens the file, to see whether it is held yet.
  while (CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr) ==
         INVALID_HANDLE_VALUE) {
    Sleep(1);
  }
  Sleep(INFINITE);
  return 0;
}
