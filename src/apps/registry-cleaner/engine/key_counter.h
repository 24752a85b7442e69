// Counts what a scan will visit, to size its progress bars.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "apps/registry-cleaner/engine/categories.h"
#include "apps/registry-cleaner/engine/ignore_list.h"
#include "apps/registry-cleaner/engine/settings.h"

namespace registry_cleaner {

using ScanKeyCounts = std::array<uint64_t, kCategoryCount>;

// A key that cannot be opened counts 0. An ignored key counts 1, and nothing in it does.
class KeyCounter {
 public:
  // `go_on` is asked after every item. Once it says no, the counts are partial.
  KeyCounter(const IgnoreList& ignored, std::function<bool()> go_on)
      : ignored_(ignored), go_on_(std::move(go_on)) {}

  // Of the key itself.
  static uint64_t GetRegMainKeysCount(const win::KeyPath& key);
  static uint64_t GetRegValCount(const win::KeyPath& key);
  // Of the tree below the key: its keys, its values (ignored or not), and both. A null root stands
  // for the five roots together.
  uint64_t GetRegKeysCount(const win::KeyPath& key) const;
  uint64_t GetNestdValCount(const win::KeyPath& key) const;
  uint64_t GetAllRegCount(const win::KeyPath& key) const;

  // One for each progress step of these searches.
  ScanKeyCounts QuickScanKeys(std::span<const Search> searches = Searches()) const;
  // In these two, the Deep Scan counts the keys directly below the roots.
  ScanKeyCounts FullScanKeys() const;
  ScanKeyCounts CustomScanKeys(const CustomScanFlags& flags) const;

 private:
  struct Counted {
    bool keys = false;
    bool values = false;
    bool ignored = false;
  };
  uint64_t CountTree(const win::KeyPath& key, Counted counted) const;
  uint64_t CountSteps(const Search& search) const;

  const IgnoreList& ignored_;
  std::function<bool()> go_on_;
};

}  // namespace registry_cleaner
