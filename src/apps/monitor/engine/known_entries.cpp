#include "apps/monitor/engine/known_entries.h"

#include "common/list_file.h"
#include "win/format.h"
#include "win/text.h"

namespace monitor {

std::wstring ReadIniValue(std::wstring_view file, std::wstring_view section, std::wstring_view key,
                          std::wstring_view fallback) {
  const std::wstring header = win::Format(L"[{}]", section);
  const std::wstring lead = win::Format(L"{}=", key);
  std::wstring value;
  bool in_section = false;
  for (const std::wstring& line : common::LoadListFile(file, common::LoneLineFeed::kEndsLine)) {
    if (line.starts_with(L'[')) {
      if (in_section) break;
      in_section = win::EqualsNoCase(line, header);
    } else if (in_section && win::StartsWithNoCase(line, key)) {
      if (const size_t start = win::FindNoCase(line, lead); start != line.npos) {
        value = line.substr(start + lead.size());
        value = value.substr(0, win::FindNoCase(value, lead));
      }
      break;
    }
  }
  return value.empty() ? std::wstring(fallback) : value;
}

std::wstring LookUpKnownEntry(std::wstring_view file, std::wstring_view entry_name,
                              std::wstring_view program_file_name) {
  const std::wstring listed_file = ReadIniValue(file, entry_name, L"Filename");
  if (listed_file.empty()) return {};
  // Anything can borrow a well-known name, so the verdict holds only for the listed file.
  const bool genuine = win::EqualsNoCase(listed_file, program_file_name);
  const auto read = [&](std::wstring_view key, std::wstring_view fallback) {
    return genuine ? ReadIniValue(file, entry_name, key, fallback) : std::wstring(fallback);
  };
  return win::Join({read(L"Confirmed", L"?"), read(L"Description", L"Unknown File")},
                   kKnownEntrySeparator);
}

}  // namespace monitor
