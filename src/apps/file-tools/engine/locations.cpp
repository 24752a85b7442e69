#include "apps/file-tools/engine/locations.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>

#include "win/drives.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace file_tools {
namespace {

Location UserFolder(const wchar_t* name, int csidl) {
  return {.text = name, .path = win::KnownFolder(csidl), .volume_name = name};
}

// A walk stops at links, so a folder behind one needs a walk of its own.
bool Reaches(const std::wstring& start, std::wstring folder) {
  if (!win::IsUnder(folder, start)) return false;
  for (; folder.size() > start.size(); folder = win::ParentFolder(folder)) {
    if (const auto info = win::QueryFile(folder); info && info->is_link) return false;
  }
  return true;
}

}  // namespace

std::vector<Location> UserFolders() {
  return {UserFolder(L"My Documents", CSIDL_PERSONAL),
          UserFolder(L"Desktop", CSIDL_DESKTOPDIRECTORY)};
}

std::vector<Location> LocalDrives() {
  std::vector<Location> drives;
  for (const win::Drive& drive : win::ListDrives()) {
    if (drive.type != DRIVE_FIXED && drive.type != DRIVE_REMOVABLE) continue;
    const win::VolumeInfo volume = win::QueryVolume(drive.root).value_or({});
    const std::wstring root = win::ToUpper(drive.root);
    drives.push_back({.kind = drive.type == DRIVE_FIXED ? Location::Kind::kFixedDrive
                                                        : Location::Kind::kRemovableDrive,
                      .text = root.substr(0, 2),
                      .path = root,
                      .volume_name = volume.label,
                      .file_system = volume.file_system});
  }
  return drives;
}

std::vector<std::wstring> WithoutOverlaps(const std::vector<std::wstring>& paths) {
  std::vector<std::wstring> starts;
  for (const std::wstring& given : paths) {
    const std::wstring path = win::WithoutTrailingSlash(given);
    const auto covers_it = [&](const std::wstring& start) { return Reaches(start, path); };
    if (path.empty() || std::ranges::any_of(starts, covers_it)) continue;
    std::erase_if(starts, [&](const std::wstring& start) { return Reaches(path, start); });
    starts.push_back(path);
  }
  return starts;
}

}  // namespace file_tools
