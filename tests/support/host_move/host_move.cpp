// host_move FROM TO: the host's mv moves a file or folder to a path that is free, as a program
// outside Wine does, whose moves the Wine server does not see. Ends once the move shows, with 0, or
// with 1 after ten seconds: Wine does not wait for a program of the host that it starts.
#include <windows.h>

#include <string>

#include "win/exists.h"
#include "win/handle.h"
#include "win/text.h"

namespace {

std::wstring UnixName(const wchar_t* path) {
  using Get = char*(CDECL*)(const wchar_t*);
  const auto get = reinterpret_cast<Get>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* name = get ? get(path) : nullptr;
  if (!name) return L"";
  std::wstring unix_name = win::FromUtf8(name);
  HeapFree(GetProcessHeap(), 0, name);
  return unix_name;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  if (count != 3) return 2;
  const std::wstring from = UnixName(arguments[1]);
  const std::wstring to = UnixName(arguments[2]);
  if (from.empty() || to.empty()) return 2;
  // -T: into `to` itself, never into a folder of that name.
  std::wstring command =
      L"C:\\windows\\system32\\start.exe /unix /bin/mv -T \"" + from + L"\" \"" + to + L"\"";
  STARTUPINFOW startup = {.cb = sizeof startup};
  PROCESS_INFORMATION process;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    return 1;
  }
  const win::UniqueHandle thread(process.hThread);
  const win::UniqueHandle started(process.hProcess);
  WaitForSingleObject(started.get(), INFINITE);
  for (int wait = 0; wait < 1000; ++wait) {
    if (!win::Exists(arguments[1]) && win::Exists(arguments[2])) return 0;
    Sleep(10);
  }
  return 1;
}
