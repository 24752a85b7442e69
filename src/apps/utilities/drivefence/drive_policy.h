// The policies that hide drives, block them, and lock the registry editing tools.
#pragma once

#include <cstdint>

#include "win/status.h"

namespace utilities {

inline constexpr int kDriveLetters = 26;

enum class Fence { kHide, kRestrict };

// Replaces the whole mask, in which A: is bit 0. An empty one deletes the value.
win::Status FenceDrives(Fence fence, uint32_t mask);
// Leaves the value there, as 0.
win::Status ReleaseAllDrives(Fence fence);
win::Status LockRegistryTools(bool locked);

}  // namespace utilities
