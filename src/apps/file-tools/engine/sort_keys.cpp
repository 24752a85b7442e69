#include "apps/file-tools/engine/sort_keys.h"

#include <algorithm>
#include <cstring>

#include "win/sort_key.h"

namespace file_tools {
namespace {

struct Entry {
  uint64_t word;
  uint32_t position;  // Before the sort; it settles ties.
  uint32_t id;

  bool operator<(const Entry& other) const {
    return word != other.word ? word < other.word : position < other.position;
  }
};

// Entries whose keys are equal in their first `depth` words.
struct Tie {
  std::span<Entry> entries;
  size_t depth;
};

}  // namespace

void SortKeys::Clear() {
  keys_.clear();
  words_.clear();
}

void SortKeys::Expect(size_t count) {
  constexpr size_t kUsualWords = 8;
  if (!keys_.empty()) return;
  keys_.reserve(count);
  words_.reserve(count * kUsualWords);
}

void SortKeys::AddNumber(uint64_t number) {
  keys_.push_back({words_.size(), 1});
  words_.push_back(number);
}

void SortKeys::AddText(std::wstring_view text) {
  const std::string bytes = win::DisplaySortKey(text);
  const size_t start = words_.size();
  words_.resize(start + (bytes.size() + sizeof(uint64_t) - 1) / sizeof(uint64_t));
  const std::span added = std::span(words_).subspan(start);
  if (!added.empty()) std::memcpy(added.data(), bytes.data(), bytes.size());
  // The first byte has to weigh most.
  for (uint64_t& word : added) word = __builtin_bswap64(word);
  keys_.push_back({start, added.size()});
}

bool SortKeys::Less(uint32_t a, uint32_t b) const {
  return std::ranges::lexicographical_compare(WordsOf(a), WordsOf(b));
}

// Sorts by the first word, then each run of equal words by the second, and so on.
void SortKeys::Sort(std::span<uint32_t> ids, bool ascending) const {
  std::vector<Entry> entries;
  entries.reserve(ids.size());
  for (const uint32_t id : ids) entries.push_back({0, static_cast<uint32_t>(entries.size()), id});

  std::vector<Tie> ties = {{entries, 0}};
  while (!ties.empty()) {
    const auto [tied, depth] = ties.back();
    ties.pop_back();
    bool words_left = false;
    for (Entry& entry : tied) {
      const std::span words = WordsOf(entry.id);
      const uint64_t word = depth < words.size() ? words[depth] : 0;
      entry.word = ascending ? word : ~word;
      words_left = words_left || depth + 1 < words.size();
    }
    if (!std::is_sorted(tied.begin(), tied.end())) std::sort(tied.begin(), tied.end());
    for (auto first = tied.begin(); words_left && first != tied.end();) {
      const auto last = std::find_if(first, tied.end(),
                                     [&](const Entry& entry) { return entry.word != first->word; });
      if (last - first > 1) ties.push_back({{first, last}, depth + 1});
      first = last;
    }
  }
  std::ranges::transform(entries, ids.begin(), &Entry::id);
}

}  // namespace file_tools
