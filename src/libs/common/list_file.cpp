#include "common/list_file.h"

#include <algorithm>

#include "win/file.h"
#include "win/text.h"

namespace common {

std::vector<std::wstring> SplitLines(std::wstring_view text, LoneLineFeed line_feed) {
  const std::wstring_view ends = line_feed == LoneLineFeed::kEndsLine ? L"\r\n" : L"\r";
  std::vector<std::wstring> lines;
  while (!text.empty()) {
    text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of(ends))).size());
    text.remove_prefix(text.starts_with(L"\r\n") ? 2 : std::min<size_t>(text.size(), 1));
  }
  return lines;
}

std::vector<std::wstring> LoadListFile(std::wstring_view path, LoneLineFeed line_feed) {
  return ReadListFile(path, line_feed).value_or({});
}

win::Result<std::vector<std::wstring>> ReadListFile(std::wstring_view path,
                                                    LoneLineFeed line_feed) {
  const win::Result<std::wstring> text = win::ReadFileText(path);
  if (!text) return text.status();
  return SplitLines(*text, line_feed);
}

win::Status SaveListFile(std::wstring_view path, const std::vector<std::wstring>& items) {
  std::wstring text;
  for (const std::wstring& item : items) text.append(item).append(L"\r\n");
  return win::RewriteFile(path, win::EncodeText(text));
}

}  // namespace common
