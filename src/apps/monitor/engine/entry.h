// One thing that Windows starts at log-on, and the line that stands for it in the list files.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace monitor {

enum class Place { kUserKey, kStartupFolder, kMachineKey64, kMachineKey32 };

struct Entry {
  Place place = Place::kUserKey;
  std::wstring name;  // Of the value, or of the shortcut's file.
  std::wstring data;  // The command as stored, or the shortcut's target.
  DWORD type = REG_SZ;

  // Only a guess where the name holds a comma. A machine value is put in the 32-bit view.
  static Entry FromLine(std::wstring_view line);

  bool IsShortcut() const { return place == Place::kStartupFolder; }
  // "HKCU", "HKLM" or "s".
  std::wstring_view Root() const;
  // "root,name,data", exactly as a list file will give it back. Nothing is quoted, so different
  // entries can share a line: act on the entry, never on its line.
  std::wstring Line() const;
  // The file that the entry starts, with its variables expanded.
  std::wstring ProgramPath() const;

  // Whatever their views and types.
  bool SameAs(const Entry& other) const {
    return Root() == other.Root() && name == other.name && data == other.data;
  }
};

// With blanks for line breaks and terminators.
std::wstring OnOneLine(std::wstring text);

}  // namespace monitor
