#include "apps/file-tools/engine/sort_keys.h"

#include <algorithm>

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

void SortKeys::AddNumber(uint64_t number) {
  keys_.push_back({words_.size(), 1});
  words_.push_back(number);
}

void SortKeys::AddText(std::wstring_view text) {
  const std::string bytes = win::DisplaySortKey(text);
  const size_t start = words_.size();
  for (size_t first = 0; first < bytes.size(); first += sizeof(uint64_t)) {
    uint64_t word = 0;
    for (size_t i = first; i < first + sizeof word; ++i) {
      word = word << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    words_.push_back(word);
  }
  keys_.push_back({start, words_.size() - start});
}

bool SortKeys::Less(uint32_t a, uint32_t b) const {
  for (size_t depth = 0; depth < keys_[b].length; ++depth) {
    if (WordOf(a, depth) != WordOf(b, depth)) return WordOf(a, depth) < WordOf(b, depth);
  }
  return false;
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
      const uint64_t word = WordOf(entry.id, depth);
      entry.word = ascending ? word : ~word;
      words_left = words_left || depth + 1 < keys_[entry.id].length;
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
