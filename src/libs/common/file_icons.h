// The icons that the shell shows for files: singly, or as indexes for a list view.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "win/handle.h"

namespace common {

enum class IconSize { kLarge, kSmall };

// `cGetFileIcon{}.Icon(path)` is the large icon without overlay.
struct cGetFileIcon {
  IconSize IconType = IconSize::kLarge;
  bool LinkOverlay = false;
  bool Selected = false;
  bool OpenState = false;

  // None when the shell has no icon for the path, as for a missing file.
  win::UniqueIcon Icon(std::wstring_view path) const;
  // The icon of a program that has none of its own.
  win::UniqueIcon DefaultProgramIcon() const;
};

// A program's own large icon, or the plain one.
win::UniqueIcon ProgramIcon(std::wstring_view path);

// The system's own list. Never destroy it: a list view needs LVS_SHAREIMAGELISTS.
HIMAGELIST SystemImageList(IconSize size);
// A copy of one of its pictures; none for a negative index.
win::UniqueIcon SystemIcon(int index, IconSize size);

// What the shell shows for files with an extension such as ".txt". Never touches the disk.
struct ShellFileType {
  int icon = -1;  // In the system image lists.
  std::wstring name = {};
};
ShellFileType DescribeExtension(std::wstring_view extension);

// Indexes into the system image lists of both sizes. Ask when a row is drawn, not when it is
// found: the shell is then asked only about the files that the user sees, once each.
class ShellIcons {
 public:
  static constexpr int kNone = -1;

  int IndexOf(std::wstring_view path);
  // The same, with the plain program icon in place of `kNone`.
  int ProgramIndexOf(std::wstring_view path);
  void Clear() { known_.clear(); }

 private:
  std::unordered_map<std::wstring, int> known_;
};

}  // namespace common
