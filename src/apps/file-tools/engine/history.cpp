#include "apps/file-tools/engine/history.h"

#include <algorithm>

#include "common/list_file.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace file_tools {
namespace {

// Of the file's start. More would hold only damage or entries past the bound, and a file of any
// size, even one endless line, costs no more than this.
constexpr size_t kMostBytesRead = 1 << 20;

std::wstring ReadHead(const std::wstring& file) {
  win::Result<win::File> opened = win::File::Open(file);
  if (!opened) return {};
  win::Bytes head(kMostBytesRead + 1);
  const win::Result<size_t> count = opened->Read(head);
  if (!count) return {};
  const bool cut = *count > kMostBytesRead;
  head.resize(std::min(*count, kMostBytesRead));
  std::wstring text = win::DecodeText(head);
  // The line that the cut goes through is not whole.
  if (cut) text.erase(text.find_last_of(L'\r') + 1);
  return text;
}

// As a list file reads them: CR LF or a lone CR ends a line.
std::vector<std::wstring> FirstEntries(std::wstring_view text) {
  std::vector<std::wstring> entries;
  while (!text.empty() && entries.size() < SearchHistory::kMostEntries) {
    const std::wstring_view line = text.substr(0, text.find(L'\r'));
    if (line.size() <= SearchHistory::kLongestEntry) entries.emplace_back(line);
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with(L"\r\n") ? 2 : std::min<size_t>(text.size(), 1));
  }
  return entries;
}

}  // namespace

std::wstring SearchHistory::SharedFile() { return win::InProgramFolder(L"sHistory.hst"); }

SearchHistory::SearchHistory(std::wstring file)
    : file_(std::move(file)), entries_(FirstEntries(ReadHead(file_))), read_(entries_.size()) {}

void SearchHistory::Remember(const std::wstring& text) {
  read_ -= std::count(entries_.begin(), entries_.begin() + static_cast<ptrdiff_t>(read_), text);
  std::erase(entries_, text);
  entries_.push_back(text);
  if (entries_.size() > kMostEntries) {
    // The last line of the file is its oldest, and this run's searches are newer than any.
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(read_ > 0 ? --read_ : 0));
  }
  // A history that cannot be saved is no reason not to search.
  common::SaveListFile(file_, {entries_.rbegin(), entries_.rend()}).Ignore();
}

}  // namespace file_tools
