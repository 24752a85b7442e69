// memory_hog [MEGABYTES]: uses that much memory until it is ended.

#include <windows.h>

#include <cstring>
#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* arguments, int) {
  const size_t size = size_t{std::wcstoul(arguments, nullptr, 10)} << 20;
  if (void* block = VirtualAlloc(nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {
    std::memset(block, 1, size);
  }
  Sleep(INFINITE);
  return 0;
}
