#include "common/language.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/list_file.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace common {
namespace {

constexpr size_t kNumberField = 4;

bool IsIgnored(const std::wstring& line) {
  return line.empty() || line == L"\t" || line == L"\n" || line.starts_with(L';');
}

}  // namespace

LanguageTable& LanguageTable::Current() {
  static LanguageTable table;
  return table;
}

bool LanguageTable::Merge(std::wstring_view content) {
  bool clean = true;
  int64_t entry = 0;
  for (const std::wstring& untrimmed : SplitLines(content)) {
    const std::wstring line = win::Trim(untrimmed);
    if (IsIgnored(line)) continue;
    const auto number = win::ParseInt(win::Trim(line.substr(0, kNumberField)));
    entry = number.value_or(entry);
    const bool in_range = entry >= 0 && entry <= kHighestTextEntry;
    clean = clean && number && in_range;
    if (!in_range) continue;
    std::wstring text = win::Trim(line.substr(std::min(kNumberField, line.size())));
    std::ranges::replace(text, L'_', L'\r');
    entries_[entry] = std::move(text);
  }
  return clean && (*this)[Text::Banner] == kLanguageBanner;
}

const std::wstring& TextOf(Text text) { return LanguageTable::Current()[text]; }

std::wstring LanguageFolder() { return win::InProgramFolder(L"Lang"); }

bool LoadLanguageFile(const std::wstring& path) {
  constexpr DWORD kNotNormal =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  if (win::Attributes(path).value_or(kNotNormal) & kNotNormal) return false;
  const auto content = win::ReadFileText(path);
  return content && LanguageTable::Current().Merge(*content);
}

}  // namespace common
