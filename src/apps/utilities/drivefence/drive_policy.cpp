#include "apps/utilities/drivefence/drive_policy.h"

#include "apps/utilities/policy.h"

namespace utilities {
namespace {

const wchar_t* ValueName(Fence fence) {
  return fence == Fence::kHide ? L"NoDrives" : L"NoViewOnDrive";
}

}  // namespace

win::Status FenceDrives(Fence fence, uint32_t mask) {
  if (mask == 0) return DeletePolicy(ExplorerPolicies(), ValueName(fence));
  return win::WriteRegDword(ExplorerPolicies(), ValueName(fence), mask);
}

win::Status ReleaseAllDrives(Fence fence) {
  return win::WriteRegDword(ExplorerPolicies(), ValueName(fence), 0);
}

win::Status LockRegistryTools(bool locked) {
  return win::WriteRegDword(SystemPolicies(), L"DisableRegistryTools", locked);
}

}  // namespace utilities
