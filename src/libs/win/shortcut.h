// Shell links (".lnk"). Reading never resolves one, so it neither searches nor changes anything.
#pragma once

#include <string>
#include <string_view>

#include "win/status.h"

namespace win {

struct Shortcut {
  // With variables expanded. Empty when the link does not lead to a file or folder.
  std::wstring target = {};
  std::wstring arguments = {};
  std::wstring working_folder = {};
  std::wstring description = {};
  std::wstring icon_file = {};
  int icon_index = 0;
  // The target as stored, %variables% included. Only filled by reading.
  std::wstring stored_target = {};
};

Result<Shortcut> ReadShortcut(std::wstring_view path);
Status WriteShortcut(std::wstring_view path, const Shortcut& shortcut);

}  // namespace win
