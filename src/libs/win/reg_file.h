// Writes the registry editor's ".reg" format, so that merging a file restores type and bytes.
#pragma once

#include <string>
#include <string_view>

#include "win/registry.h"
#include "win/status.h"

namespace win {

// The first line of a UTF-16 file, and of an ANSI one.
inline constexpr wchar_t kRegFileHeader[] = L"Windows Registry Editor Version 5.00";
inline constexpr wchar_t kAnsiRegFileHeader[] = L"REGEDIT4";

// False for a key path or value name with a line break or NUL: the format cannot hold one.
bool FitsRegFile(std::wstring_view name);

// "[HKEY_...\Key]". The 32-bit view of the machine's SOFTWARE is named by its "Wow6432Node" path.
std::wstring RegSectionLine(const KeyPath& path);
// One line without its end: `"Name"="text"`, `@=dword:0000001a` or `"Name"=hex(7):61,00,...`.
// Data that a quoted text would not restore exactly is written in hexadecimal, as it is stored;
// such strings need a file that starts with `kRegFileHeader`.
std::wstring RegValueLine(const RegValue& value);

// The sections of a key and all below it, each followed by an empty line, without the header.
// Fails when anything cannot be read or written down: a partial backup is none.
Result<std::wstring> ExportRegSections(const KeyPath& path);
// The header, an empty line and `sections`.
std::wstring RegFileText(std::wstring_view sections);
// The whole export as a UTF-16 file.
Status ExportRegFile(const KeyPath& path, std::wstring_view file);

}  // namespace win
