// The values of one column, in a form that sorts quickly.
#pragma once

#include <cstdint>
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
  // Makes room for so many keys of usual length, unless keys have been added already.
  void Expect(size_t count);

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

  std::span<const uint64_t> WordsOf(uint32_t id) const {
    return std::span(words_).subspan(keys_[id].start, keys_[id].length);
  }

  std::vector<Key> keys_;
  std::vector<uint64_t> words_;
};

}  // namespace file_tools
