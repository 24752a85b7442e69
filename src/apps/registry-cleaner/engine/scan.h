// One scan of the registry: first the count that sizes its progress, then every category.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "apps/registry-cleaner/engine/categories.h"
#include "apps/registry-cleaner/engine/ignore_list.h"
#include "apps/registry-cleaner/engine/problem.h"
#include "apps/registry-cleaner/engine/rules.h"

namespace registry_cleaner {

struct Tally {
  uint64_t done = 0;
  uint64_t total = 0;

  // Rounded, halves to even.
  int Percent() const;
};

struct CategoryProgress {
  enum class State { kWaiting, kRunning, kEnded };
  State state = State::kWaiting;
  Tally steps;
  size_t problems = 0;
};

class Scan {
 public:
  // `between_items` is called after every key and value. It may call Stop and replace the content
  // of `ignored`, which must outlive the scan.
  explicit Scan(const IgnoreList& ignored, std::function<void()> between_items = {},
                std::span<const Search> searches = Searches());

  // Both return false when the scan was stopped or has failed.
  bool Count();
  bool Run();
  void Stop() { stopped_ = true; }
  // What ended the scan, if Stop did not.
  win::Status failure() const { return failure_; }

  std::vector<Problem>& problems() { return problems_; }
  const std::vector<Problem>& problems() const { return problems_; }
  const CategoryProgress& progress(Category category) const {
    return categories_[static_cast<size_t>(category)];
  }
  Tally Overall() const;
  Category category() const { return category_; }
  // Stopped, or failed, while the last category ran.
  bool StoppedInLastCategory() const {
    return stopped_ && category_ == static_cast<Category>(kCategoryCount - 1);
  }
  uint64_t scanned_items() const { return scanned_items_; }
  // The key being examined, a line break and the value's name.
  const std::wstring& current_item() const { return current_item_; }

 private:
  CategoryProgress& current() { return categories_[static_cast<size_t>(category_)]; }
  bool GoOn();
  void Advance();
  void Announce(std::wstring_view key_path, std::wstring_view value_name);
  bool IsSkipped(const Search& search, std::wstring_view key_path) const;

  void Guarded(const std::function<void()>& work);
  void DoSearch(const Search& search);
  void SearchValues(const Search& search, bool own_values);
  void Examine(const Search& search, std::wstring_view key_path, int depth,
               const win::RegValue& value);
  void SearchOpenWithLists(const Search& search);
  void Add(const Search& search, Verdict verdict, std::wstring_view key_path, win::RegValue value);

  const IgnoreList& ignored_;
  std::function<void()> between_items_;
  std::span<const Search> searches_;
  Rules rules_;
  win::Status failure_;
  bool stopped_ = false;
  Category category_ = Category::kSystemStartup;
  std::array<CategoryProgress, kCategoryCount> categories_;
  uint64_t scanned_items_ = 0;
  std::wstring current_item_;
  std::vector<Problem> problems_;
};

// Whether the key is there, can be read to its end and holds no value but the default one.
bool HasNoNamedValue(const win::KeyPath& key);

}  // namespace registry_cleaner
