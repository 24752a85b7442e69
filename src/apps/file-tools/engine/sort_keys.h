// The values of one column, in a form that sorts quickly.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace file_tools {

// Keys are numbered in the order added. Each is a run of 64-bit words, so that nearly every
// comparison of a sort is one of two numbers.
class SortKeys {
 public:
  size_t size() const { return keys_.size(); }
  void Clear();

  void AddNumber(uint64_t number);
  // Sorts as `win::CompareForDisplay` does.
  void AddText(std::wstring_view text);
  void RepeatLast() { keys_.push_back(keys_.back()); }

  bool Less(uint32_t a, uint32_t b) const;
  // Equal keys keep their order.
  void Sort(std::span<uint32_t> ids, bool ascending) const;

 private:
  struct Key {
    size_t start;
    size_t length;
  };

  // 0 beyond the key's end.
  uint64_t WordOf(uint32_t id, size_t depth) const {
    return depth < keys_[id].length ? words_[keys_[id].start + depth] : 0;
  }

  std::deque<Key> keys_;
  std::deque<uint64_t> words_;
};

}  // namespace file_tools
