#include "apps/utilities/volsheet/drive_analyzer.h"

#include <winioctl.h>

#include "win/format.h"
#include "win/handle.h"
#include "win/rounding.h"
#include "win/walk.h"

namespace utilities {

std::vector<DriveFacts> classDriveAnalyzer::GetDrives() {
  const win::QuietErrors quiet;
  std::vector<DriveFacts> drives;
  for (const win::Drive& drive : win::ListDrives()) {
    DriveFacts facts = {drive.root, GetDriveTypeName(drive), Exists(drive.root)};
    if (facts.ready) {
      GetDriveInfo(facts);
      GetDriveSpace(facts);
    }
    drives.push_back(std::move(facts));
  }
  return drives;
}

bool classDriveAnalyzer::Exists(const std::wstring& root) {
  const win::Status listed =
      win::Walk(root, {.on_entry = [](const win::FileInfo&) { return win::Step::kStop; }});
  return listed || listed.code() == ERROR_CANCELLED;
}

std::wstring classDriveAnalyzer::GetDriveTypeName(const win::Drive& drive) {
  switch (drive.type) {
    case DRIVE_UNKNOWN:
      return L"Unknown";
    case DRIVE_NO_ROOT_DIR:
      return L"Not Found";
    case DRIVE_REMOVABLE:
      return drive.letter() <= L'B' ? L"Floppy" : L"USB Drive";
    case DRIVE_FIXED:
      return L"Fixed";
    case DRIVE_REMOTE:
      return L"Remote";
    case DRIVE_CDROM: {
      const DWORD device = GetMediaType(drive);
      if (device == FILE_DEVICE_CD_ROM) return L"CD-ROM";
      return device == FILE_DEVICE_DVD ? L"DVD-ROM" : L"";
    }
    case DRIVE_RAMDISK:
      return L"RAM Disk";
    default:
      return {};
  }
}

std::wstring classDriveAnalyzer::SerialText(uint32_t serial) {
  return serial == 0 ? L"No SN" : win::Format(L"{:04X}-{:04X}", HIWORD(serial), LOWORD(serial));
}

std::wstring classDriveAnalyzer::ParseSize(uint64_t size, int round_by) {
  constexpr const wchar_t* kUnits[] = {L" Bytes", L" KB", L" MB", L" GB", L" TB"};
  constexpr double kStep = 1024;
  double value = static_cast<double>(size);
  size_t unit = 0;
  for (; value >= kStep && unit + 1 < std::size(kUnits); ++unit) value /= kStep;
  return win::EvenRoundedText(value, round_by) + kUnits[unit];
}

void classDriveAnalyzer::GetDriveInfo(DriveFacts& drive) {
  const win::Result<win::VolumeInfo> volume = win::QueryVolume(drive.root);
  if (!volume) return;
  drive.label = volume->label;
  drive.file_system = volume->file_system;
  drive.serial = SerialText(volume->serial);
}

void classDriveAnalyzer::GetDriveSpace(DriveFacts& drive) {
  const win::Result<win::DriveSpace> space = win::QueryDriveSpace(drive.root);
  if (!space || space->total == 0) return;
  drive.total = space->total;
  drive.free = space->free;
}

DWORD classDriveAnalyzer::GetMediaType(const win::Drive& drive) {
  const win::UniqueHandle device(
      CreateFileW(win::Format(L"\\\\.\\{}:", drive.letter()).c_str(), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  DWORD media_types[512] = {};  // A GET_MEDIA_TYPES, which begins with the device type.
  DWORD returned;
  const bool answered =
      device && DeviceIoControl(device.get(), IOCTL_STORAGE_GET_MEDIA_TYPES_EX, nullptr, 0,
                                media_types, sizeof media_types, &returned, nullptr);
  return answered ? media_types[0] : 0;
}

}  // namespace utilities
