// Moves as a program outside Wine makes them: the Wine server sees none of them, so a handle that a
// Windows program holds on a folder keeps no one from renaming it.
#pragma once

#include <string>
#include <string_view>

namespace support {

// The command line that has the host's `mv` move a file or folder to a path that is free, and
// waits until the move shows.
std::wstring HostMoveCommand(std::wstring_view from, std::wstring_view to);

}  // namespace support
