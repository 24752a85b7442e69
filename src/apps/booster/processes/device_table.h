// Turns the kernel's paths, "\Device\HarddiskVolume2\x.exe", into paths with a drive letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace booster {

struct Device {
  std::wstring name;  // empty when it cannot be read
  wchar_t letter;
};
using DeviceTable = std::vector<Device>;

// For "C:\" or "C:". Empty when it cannot be read.
std::wstring GetDeviceName(std::wstring_view drive);
// One entry for each drive.
DeviceTable ReadDeviceTable();
// A path on none of the devices stays as it is.
std::wstring WithDriveLetter(const DeviceTable& devices, const std::wstring& path);

}  // namespace booster
