// Shows a key in Windows' registry editor.
#pragma once

#include <string_view>

#include "win/status.h"

namespace win {

// Starts the editor unless it is running, brings it to the front and selects the key, whose path
// begins with the root's full name. Fails only when there is no editor; one that does not answer
// is given up on after a few seconds.
Status JumpToRegistryKey(std::wstring_view key_path);

}  // namespace win
