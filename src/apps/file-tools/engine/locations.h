// The drives and folders that a search can cover.
#pragma once

#include <string>
#include <vector>

namespace file_tools {

struct Location {
  enum class Kind { kFixedDrive, kRemovableDrive, kFolder };

  Kind kind = Kind::kFolder;
  std::wstring text;
  std::wstring path;  // Empty for a special folder that does not resolve.
  std::wstring volume_name;
  std::wstring file_system;
  bool ticked = false;
};

// "My Documents" and "Desktop".
std::vector<Location> UserFolders();
// The fixed and the removable ones.
std::vector<Location> LocalDrives();

// Leaves out empty paths, and those that the walk of another one reaches anyway.
std::vector<std::wstring> WithoutOverlaps(const std::vector<std::wstring>& paths);

}  // namespace file_tools
