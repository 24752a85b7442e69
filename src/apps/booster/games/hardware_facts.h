// The lines of the hardware box.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace booster {

using HardwareLines = std::array<std::wstring, 12>;

// `display` holds the lines of "dis.tmv". What cannot be found out stays empty.
HardwareLines QueryHardwareFacts(std::vector<std::wstring> display);

}  // namespace booster
