// What the system knows of a drive. Nothing here raises the box about an empty drive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win/drives.h"

namespace utilities {

// What a query could not tell stays empty or 0.
struct DriveFacts {
  std::wstring root;
  std::wstring type_name;
  bool ready = false;
  std::wstring label = {};
  std::wstring file_system = {};
  std::wstring serial = {};
  uint64_t total = 0;
  uint64_t free = 0;
};

class classDriveAnalyzer {
 public:
  // In the order of their letters.
  static std::vector<DriveFacts> GetDrives();

  // Whether the root can be listed, be it empty.
  static bool Exists(const std::wstring& root);
  static std::wstring GetDriveTypeName(const win::Drive& drive);
  // "1A2B-3C4D", or "No SN".
  static std::wstring SerialText(uint32_t serial);
  // "512 Bytes", "1.5 KB" and so on up to TB.
  static std::wstring ParseSize(uint64_t size, int round_by);

 private:
  static void GetDriveInfo(DriveFacts& drive);
  static void GetDriveSpace(DriveFacts& drive);
  // The FILE_DEVICE_ type of an optical drive, or 0.
  static DWORD GetMediaType(const win::Drive& drive);
};

}  // namespace utilities
