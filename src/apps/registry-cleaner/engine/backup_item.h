// One entry of a backup, and its line in the annotated file. See docs/formats.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win/registry.h"

namespace registry_cleaner {

// The description that marks a whole key, in every language.
inline constexpr wchar_t kWholeKeyDescription[] = L"File Extensions";

inline constexpr wchar_t kFieldSeparator[] = L"^_Q@Z_^";
inline constexpr wchar_t kOlderFieldSeparator[] = L"*_Q@Z_*";

// What restoring an item puts into the registry.
struct Entry {
  std::wstring sub_key;
  std::optional<win::RegValue> value = {};  // Without one, only the key is created.

  friend bool operator==(const Entry&, const Entry&) = default;
};

struct BackupItem {
  std::wstring root = {};
  std::wstring sub_key = {};
  std::wstring value_name = {};  // "@" is the default value.
  std::wstring value_data = {};
  std::wstring risk_level = {};
  std::wstring description = {};
  // Present when the texts above would not restore the entry exactly.
  std::optional<Entry> exact = {};
  // The line was cut short or garbled. Such an item is shown but never written to the registry.
  bool damaged = false;

  // An item from which `entry` comes back exactly.
  static BackupItem For(std::wstring root, const Entry& entry, std::wstring_view risk_level,
                        std::wstring_view description);

  bool IsWholeKey() const;
  Entry ToEntry() const;
};

std::wstring FormatItemLine(const BackupItem& item);

// Of a line trimmed of its blanks.
bool IsItemLine(std::wstring_view line);

struct ParsedLine {
  BackupItem item;
  int separators = 0;
  int missing_fields = 0;  // None are counted for a line without any separator.
};
ParsedLine ParseCurrentItemLine(std::wstring_view line);
ParsedLine ParseOlderItemLine(std::wstring_view line);

}  // namespace registry_cleaner
