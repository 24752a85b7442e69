#include "apps/booster/processes/device_table.h"

#include <windows.h>

#include "win/drives.h"
#include "win/path.h"

namespace booster {

std::wstring GetDeviceName(std::wstring_view drive) {
  if (drive.size() > 1 && drive.ends_with(L'\\')) drive.remove_suffix(1);
  wchar_t names[MAX_PATH];
  return QueryDosDeviceW(std::wstring(drive).c_str(), names, MAX_PATH) ? names : L"";
}

DeviceTable ReadDeviceTable() {
  DeviceTable devices;
  for (const win::Drive& drive : win::ListDrives()) {
    devices.push_back({GetDeviceName(drive.root), drive.letter()});
  }
  return devices;
}

std::wstring WithDriveLetter(const DeviceTable& devices, const std::wstring& path) {
  for (const auto& [name, letter] : devices) {
    if (win::IsUnder(path, name)) return std::wstring{letter, L':'} + path.substr(name.size());
  }
  return path;
}

}  // namespace booster
