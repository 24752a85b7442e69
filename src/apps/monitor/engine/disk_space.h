// When drive C: is too full and the recycle bins too large, and how the notices word the sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "win/drives.h"
#include "win/remove.h"

namespace monitor {

// Both give the size to show, or nothing when there is no cause for a notice.
std::optional<std::wstring> LowDiskSize(const win::Result<win::DriveSpace>& space);
std::optional<std::wstring> LargeRecycleBinSize(const win::Result<win::RecycleBinContent>& bins);

}  // namespace monitor
