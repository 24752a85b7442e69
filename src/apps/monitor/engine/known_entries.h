// "Sdef.ini": what is known of a start-up entry, by its name.
#pragma once

#include <string>
#include <string_view>

namespace monitor {

inline constexpr wchar_t kKnownEntriesFile[] = L"Sdef.ini";
inline constexpr std::wstring_view kKnownEntrySeparator = L"<#>";

// Letter case never counts, and nothing is trimmed. An empty value gives `fallback`.
std::wstring ReadIniValue(std::wstring_view file, std::wstring_view section, std::wstring_view key,
                          std::wstring_view fallback = {});

// The verdict's code, the separator and the description; empty for an entry that is not listed.
std::wstring LookUpKnownEntry(std::wstring_view file, std::wstring_view entry_name,
                              std::wstring_view program_file_name);

}  // namespace monitor
