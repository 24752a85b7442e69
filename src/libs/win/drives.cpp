/*
 * Lists drive letters and answers questions about the drive a path lies on. The queries first
 * silence the thread's error boxes, then cut the path to its root, and give up when there is none.
 */
#include "win/drives.h"

#include "win/path.h"
#include "win/text.h"

namespace win {
namespace {

// Empty, never the current drive, when the path names none.
std::wstring RootOf(std::wstring_view path) { return PathRoot(WithoutTrailingSlash(path)); }

}  // namespace

std::vector<Drive> ListDrives() {
  std::vector<Drive> drives;
  const DWORD letters = GetLogicalDrives();
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    const std::wstring root = {letter, L':', L'\\'};
    // Bit 0 stands for A: a mask of 12 (binary 1100) yields C and D.
    if (letters >> (letter - L'A') & 1) drives.push_back({root, DriveType(root)});
  }
  return drives;
}

std::wstring WindowsDrive() { return ToUpper(PathRoot(WindowsFolder())); }

std::wstring SubstitutedFolder(std::wstring_view drive) {
  constexpr std::wstring_view kPathPrefix = L"\\??\\";
  wchar_t device[2 * MAX_PATH];
  if (!QueryDosDeviceW(std::wstring(drive).c_str(), device, std::size(device))) return {};
  const std::wstring_view name = device;
  if (!name.starts_with(kPathPrefix)) return {};
  std::wstring folder = WithoutTrailingSlash(name.substr(kPathPrefix.size()));
  return IsFullPath(folder) ? folder : L"";
}

UINT DriveType(std::wstring_view path) {
  const QuietErrors quiet;
  const std::wstring root = RootOf(path);
  return root.empty() ? DRIVE_NO_ROOT_DIR : GetDriveTypeW(root.c_str());
}

Result<VolumeInfo> QueryVolume(std::wstring_view path) {
  const QuietErrors quiet;
  const std::wstring root = RootOf(path);
  if (root.empty()) return Status(ERROR_BAD_PATHNAME);
  wchar_t label[MAX_PATH + 1], file_system[MAX_PATH + 1];
  DWORD serial;
  if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, &serial, nullptr, nullptr,
                             file_system, MAX_PATH + 1)) {
    // The error is read before `quiet` ends and restores the thread's mode.
    return Status::LastError();
  }
  return VolumeInfo{label, file_system, serial};
}

Result<DriveSpace> QueryDriveSpace(std::wstring_view path) {
  const QuietErrors quiet;
  const std::wstring root = RootOf(path);
  if (root.empty()) return Status(ERROR_BAD_PATHNAME);
  ULARGE_INTEGER available, total, free;
  // The call's order differs from that of DriveSpace. Under disk quotas `available` can be less
  // than `free`, which counts the whole volume.
  if (!GetDiskFreeSpaceExW(root.c_str(), &available, &total, &free)) return Status::LastError();
  return DriveSpace{total.QuadPart, free.QuadPart, available.QuadPart};
}

}  // namespace win
