/*
 * Builds the command line for host_move.exe in the tests folder, with both paths in quotes.
 */
#include "support/host_moves.h"

#include <windows.h>

#include "support/sandbox.h"

namespace support {

std::wstring HostMoveCommand(std::wstring_view from, std::wstring_view to) {
  return std::wstring(kTestsFolder) + L"\\host_move.exe \"" + std::wstring(from) + L"\" \"" +
         std::wstring(to) + L"\"";
}

}  // namespace support
