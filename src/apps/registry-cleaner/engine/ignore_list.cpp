#include "apps/registry-cleaner/engine/ignore_list.h"

#include <algorithm>

#include "common/list_file.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr wchar_t kSeparator[] = L"'/@\\'";
// By Kind. The file has these words in every language.
constexpr std::wstring_view kKindWords[] = {L"Sub Key", L"Value Name", L"Value Data"};

}  // namespace

win::Result<IgnoreList> IgnoreList::Read(std::wstring_view file) {
  const auto lines = common::ReadListFile(file, common::LoneLineFeed::kEndsLine);
  if (!lines) return lines.status();
  std::vector<Entry> entries;
  for (const std::wstring& line : *lines) {
    const std::vector<std::wstring> fields = win::Split(line, kSeparator);
    if (fields.size() < 2) continue;
    const auto word = std::ranges::find_if(kKindWords, [&](std::wstring_view kind) {
      return win::EqualsNoCase(kind, win::Trim(fields[0]));
    });
    if (word == std::end(kKindWords)) continue;
    Entry entry{static_cast<Kind>(word - kKindWords), win::Trim(fields[1])};
    // An empty prefix would hide the whole registry.
    if (entry.kind == Kind::kSubKey && entry.text.empty()) continue;
    entries.push_back(std::move(entry));
  }
  std::ranges::stable_sort(entries, {}, &Entry::kind);
  return IgnoreList(std::move(entries));
}

win::Status IgnoreList::Save(std::wstring_view file) const {
  std::vector<std::wstring> lines;
  for (const Entry& entry : entries_) {
    lines.push_back(std::wstring(kKindWords[static_cast<size_t>(entry.kind)]) + kSeparator +
                    entry.text);
  }
  return common::SaveListFile(file, lines);
}

bool IgnoreList::IsIgnoredSubKey(std::wstring_view key_path) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) {
    return entry.kind == Kind::kSubKey && win::StartsWithNoCase(key_path, entry.text);
  });
}

bool IgnoreList::Holds(Kind kind, std::wstring_view text) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) {
    return entry.kind == kind && win::EqualsNoCase(text, entry.text);
  });
}

}  // namespace registry_cleaner
