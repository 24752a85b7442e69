#include "apps/registry-cleaner/engine/scan.h"

#include <cmath>

#include "apps/registry-cleaner/engine/enumerator.h"
#include "apps/registry-cleaner/engine/exclusions.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

using win::Step;

win::KeyPath StartKey(const Search& search) {
  return {search.root, std::wstring(search.start_key)};
}

win::KeyPath KeyAt(const Search& search, std::wstring_view key_path) {
  return {search.root, std::wstring(key_path.substr(key_path.find(L'\\') + 1))};
}

bool Matches(const Search& search, std::wstring_view text) {
  return (win::Contains(text, search.text) || HasPathVariable(text)) && !IsKnownSafeData(text);
}

}  // namespace

int Tally::Percent() const {
  if (total == 0) return 0;
  return static_cast<int>(std::lrint(static_cast<double>(done) * 100 / static_cast<double>(total)));
}

bool HasNoNamedValue(const win::KeyPath& path) {
  const auto key = win::Key::Open(path);
  if (!key) return false;
  for (uint32_t i = 0;; ++i) {
    const auto value = key->ValueAt(i);
    if (!value) return value.status().code() == ERROR_NO_MORE_ITEMS;
    if (!value->name.empty()) return false;
  }
}

Scan::Scan(const IgnoreList& ignored, std::function<void()> between_items)
    : ignored_(ignored), between_items_(std::move(between_items)), rules_(LoadSystemFolders()) {}

bool Scan::Count() {
  for (const Search& search : Searches()) {
    if (!GoOn()) break;
    categories_[static_cast<size_t>(search.category)].steps.total += CountSteps(search);
  }
  return !stopped_;
}

bool Scan::Run() {
  for (size_t index = 0; index < kCategoryCount && !stopped_; ++index) {
    category_ = static_cast<Category>(index);
    current().state = CategoryProgress::State::kRunning;
    for (const Search& search : Searches()) {
      if (search.category != category_ || !GoOn()) continue;
      if (ignored_.IsIgnoredSubKey(StartKey(search).Text())) continue;
      search.rule == Rule::kOpenWithList ? SearchOpenWithLists(search) : SearchValues(search);
    }
    current().state = CategoryProgress::State::kEnded;
    // Keys come and go between the count and the search.
    if (!stopped_) current().steps.done = current().steps.total;
  }
  return !stopped_;
}

Tally Scan::Overall() const {
  Tally overall;
  for (const CategoryProgress& category : categories_) {
    overall.done += category.steps.done;
    overall.total += category.steps.total;
  }
  return overall;
}

bool Scan::GoOn() {
  if (between_items_ && !stopped_) between_items_();
  return !stopped_;
}

void Scan::Advance() {
  Tally& steps = current().steps;
  if (steps.done < steps.total) ++steps.done;
}

void Scan::Announce(std::wstring_view key_path, std::wstring_view value_name) {
  ++scanned_items_;
  current_item_.assign(key_path).append(L"\r\n").append(value_name);
}

bool Scan::IsSkipped(const Search& search, std::wstring_view key_path) const {
  return (search.category == Category::kDeepScan && IsExcludedFromDeepScan(key_path)) ||
         ignored_.IsIgnoredSubKey(key_path);
}

uint64_t Scan::CountSteps(const Search& search) {
  if (search.progress == Progress::kAllKeys) {
    uint64_t keys = 0;
    EnumerateTree(StartKey(search), {.on_key = [&](std::wstring_view path, int) {
                    ++keys;
                    if (!GoOn()) return Step::kStop;
                    return IsSkipped(search, path) ? Step::kSkip : Step::kContinue;
                  }});
    return keys;
  }
  const auto key = win::Key::Open(StartKey(search));
  const win::Key::Counts counts = key ? key->Count().value_or({}) : win::Key::Counts{};
  return search.progress == Progress::kValues ? counts.values : counts.subkeys;
}

void Scan::SearchValues(const Search& search) {
  const auto on_key = [&](std::wstring_view path, int depth) {
    if (search.progress == Progress::kAllKeys ||
        (search.progress == Progress::kMainKeys && depth == 1)) {
      Advance();
    }
    const bool skipped = IsSkipped(search, path);
    if (!skipped) Announce(path, {});
    if (!GoOn()) return Step::kStop;
    return skipped ? Step::kSkip : Step::kContinue;
  };
  const auto on_value = [&](std::wstring_view path, int depth, const win::RegValue* value) {
    if (search.progress == Progress::kValues) Advance();
    if (value) Examine(search, path, depth, *value);
    return GoOn();
  };
  EnumerateTree(StartKey(search), {on_key, on_value});
}

void Scan::Examine(const Search& search, std::wstring_view key_path, int depth,
                   const win::RegValue& value) {
  if (value.type == REG_BINARY || ignored_.IsIgnoredValueName(value.name) ||
      IsDirectoryValueName(value.name)) {
    return;
  }
  Announce(key_path, value.name);
  const std::wstring data = DataText(value);
  if ((depth > 0 && !search.judge_subkeys) || ignored_.IsIgnoredValueData(data)) return;

  const auto judge = [&](Match matched, std::wstring_view text) {
    if (!(search.match & matched) || !Matches(search, text)) return;
    if (const auto risk = rules_.Judge(search, value, matched)) Add(search, *risk, key_path, value);
  };
  judge(kNames, value.name);
  if (search.rule == Rule::kStartup || !win::Trim(data).empty()) judge(kData, data);
}

void Scan::SearchOpenWithLists(const Search& search) {
  EnumerateTree(StartKey(search), {.on_key = [&](std::wstring_view extension, int) {
                  Advance();
                  Announce(extension, {});
                  const std::wstring list = std::wstring(extension) + L"\\OpenWithList";
                  if (!ignored_.IsIgnoredSubKey(list) && HasNoNamedValue(KeyAt(search, list))) {
                    Add(search, search.risk, list, {});
                  }
                  return GoOn() ? Step::kSkip : Step::kStop;
                }});
}

void Scan::Add(const Search& search, Risk risk, std::wstring_view key_path, win::RegValue value) {
  problems_.push_back({search.category, risk, KeyAt(search, key_path), std::move(value)});
  ++current().problems;
}

}  // namespace registry_cleaner
