#include "support/host_moves.h"

#include <windows.h>

#include <stdexcept>

#include "support/sandbox.h"
#include "win/handle.h"

namespace support {

std::wstring HostMoveCommand(std::wstring_view from, std::wstring_view to) {
  return std::wstring(kTestsFolder) + L"\\host_move.exe \"" + std::wstring(from) + L"\" \"" +
         std::wstring(to) + L"\"";
}

void MoveOnHost(std::wstring_view from, std::wstring_view to) {
  std::wstring command = HostMoveCommand(from, to);
  STARTUPINFOW startup = {.cb = sizeof startup};
  PROCESS_INFORMATION process;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    throw std::runtime_error("host_move did not start");
  }
  const win::UniqueHandle thread(process.hThread);
  const win::UniqueHandle running(process.hProcess);
  DWORD code = 1;
  WaitForSingleObject(running.get(), INFINITE);
  if (!GetExitCodeProcess(running.get(), &code) || code != 0) {
    throw std::runtime_error("the host's mv failed");
  }
}

}  // namespace support
