// Drive letters, their kinds, labels and space. Nothing here raises the box about an empty drive.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace win {

struct Drive {
  std::wstring root;  // "C:\"
  UINT type;          // DRIVE_FIXED, DRIVE_REMOVABLE, ...

  wchar_t letter() const { return root[0]; }
};

struct VolumeInfo {
  std::wstring label;
  std::wstring file_system;
  DWORD serial = 0;
};

struct DriveSpace {
  uint64_t total = 0;
  uint64_t free = 0;
  uint64_t available = 0;  // to this user
};

// In the order of their letters.
std::vector<Drive> ListDrives();
// The root of the drive that Windows is on, with a capital letter.
std::wstring WindowsDrive();
// The local folder that "subst" has given the letter `drive` ("S:"); empty for any other text.
std::wstring SubstitutedFolder(std::wstring_view drive);
// These take any path on the drive, or "C:".
UINT DriveType(std::wstring_view path);
Result<VolumeInfo> QueryVolume(std::wstring_view path);
Result<DriveSpace> QueryDriveSpace(std::wstring_view path);

// Keeps the system's error boxes away from this thread until the end of the scope.
class QuietErrors {
 public:
  QuietErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_); }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;
  ~QuietErrors() { SetThreadErrorMode(previous_, nullptr); }

 private:
  DWORD previous_ = 0;
};

}  // namespace win
