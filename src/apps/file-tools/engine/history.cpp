#include "apps/file-tools/engine/history.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/list_file.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace file_tools {
namespace {

// Of each end of the file. More would hold only damage or entries past the bound, and a file of any
// size, even one endless line, costs no more than this.
constexpr size_t kMostBytesAtAnEnd = 1 << 20;
constexpr size_t kHalf = SearchHistory::kMostEntries / 2;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

bool IsEntry(std::wstring_view line) {
  // Nobody types a line that long, nor a NUL.
  return line.size() <= SearchHistory::kLongestEntry && line.find(L'\0') == std::wstring_view::npos;
}

std::vector<std::wstring> Entries(std::wstring_view text) {
  std::vector<std::wstring> lines = common::SplitLines(text);
  std::erase_if(lines, [](const std::wstring& line) { return !IsEntry(line); });
  return lines;
}

// The tail of the file in the head's encoding, from its first whole line on.
std::wstring TailText(const win::Bytes& head, win::Bytes tail) {
  const std::string_view start(reinterpret_cast<const char*>(head.data()), head.size());
  const std::string_view chars(reinterpret_cast<const char*>(tail.data()), tail.size());
  std::wstring text;
  if (start.starts_with(kUtf16Mark)) {
    text.resize(tail.size() / sizeof(wchar_t));
    std::copy_n(tail.data(), text.size() * sizeof(wchar_t),
                reinterpret_cast<uint8_t*>(text.data()));
  } else {
    text = start.starts_with(kUtf8Mark) ? win::FromUtf8(chars) : win::FromAnsi(chars);
  }
  const size_t end = text.find(L'\r');
  if (end == std::wstring::npos) return {};
  text.erase(0, end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1));
  return text;
}

// Each save writes the list backwards, with the searches of its run first, so the newest entries
// are at both ends of the file and the oldest in its middle. A file longer than the bound keeps as
// many of its first lines as of its last.
std::vector<std::wstring> ReadEntries(const std::wstring& file) {
  win::Result<win::File> opened = win::File::Open(file);
  if (!opened) return {};
  win::Bytes head(2 * kMostBytesAtAnEnd + 1);
  const win::Result<size_t> count = opened->Read(head);
  if (!count) return {};
  std::vector<std::wstring> first, last;
  if (*count <= 2 * kMostBytesAtAnEnd) {
    head.resize(*count);
    first = Entries(win::DecodeText(head));
    if (first.size() <= SearchHistory::kMostEntries) return first;
    last.assign(first.end() - kHalf, first.end());
  } else {
    head.resize(kMostBytesAtAnEnd);
    std::wstring text = win::DecodeText(head);
    // The line that the cut goes through is not whole.
    text.erase(text.find_last_of(L'\r') + 1);
    first = Entries(text);
    // A file that says it is shorter than what was read has no tail to speak of.
    const uint64_t size = opened->Size().value_or(0);
    win::Bytes tail;
    if (size > 2 * kMostBytesAtAnEnd) {
      tail.resize(kMostBytesAtAnEnd + 1);
      // UTF-16 comes in pairs of bytes from the start.
      const win::Status sought = opened->Seek((size - kMostBytesAtAnEnd) & ~uint64_t{1});
      tail.resize(sought ? opened->Read(tail).value_or(0) : 0);
    }
    last = Entries(TailText(head, std::move(tail)));
    if (last.size() > kHalf) last.erase(last.begin(), last.end() - kHalf);
  }
  first.resize(std::min(first.size(), kHalf));
  first.insert(first.end(), last.begin(), last.end());
  return first;
}

}  // namespace

std::wstring SearchHistory::SharedFile() { return win::InProgramFolder(L"sHistory.hst"); }

SearchHistory::SearchHistory(std::wstring file)
    : file_(std::move(file)), entries_(ReadEntries(file_)), read_(entries_.size()) {}

void SearchHistory::Remember(const std::wstring& text) {
  read_ -= std::count(entries_.begin(), entries_.begin() + static_cast<ptrdiff_t>(read_), text);
  std::erase(entries_, text);
  entries_.push_back(text);
  if (entries_.size() > kMostEntries) {
    // The middle of what was read is the oldest known, and this run's searches are newer than any.
    const size_t oldest = read_ / 2;
    if (read_ > 0) --read_;
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(oldest));
  }
  // A history that cannot be saved is no reason not to search.
  common::SaveListFile(file_, {entries_.rbegin(), entries_.rend()}).Ignore();
}

}  // namespace file_tools
