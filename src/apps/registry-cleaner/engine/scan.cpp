/*
 * Runs the searches over the registry and collects as problems the entries that Rules finds dead.
 * Count sizes the progress totals first; Run then takes the categories in order and passes their
 * searches through DoSearch to SearchValues or SearchOpenWithLists, which walk the keys. Examine
 * picks the values worth judging, and Add stores a finding. GoOn hands control to the caller's
 * callback between items, so a Stop made there ends the walk. Nothing sets stopped_ back to false,
 * so a stopped Scan object cannot be run again.
 */
#include "apps/registry-cleaner/engine/scan.h"

#include <exception>
#include <new>

#include "apps/registry-cleaner/engine/enumerator.h"
#include "apps/registry-cleaner/engine/exclusions.h"
#include "apps/registry-cleaner/engine/key_counter.h"
#include "win/rounding.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

using win::Step;

const HKEY kAllRoots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER,     HKEY_LOCAL_MACHINE,
                          HKEY_USERS,        HKEY_PERFORMANCE_DATA, HKEY_CURRENT_CONFIG,
                          HKEY_DYN_DATA};

// Drops the text up to the first backslash, since search.root stands for it:
// "HKEY_CLASSES_ROOT\.txt\OpenWithList" becomes ".txt\OpenWithList" below the root. The root alone
// gives an empty subkey. The search must therefore carry a real root, which DoSearch fills in.
win::KeyPath KeyAt(const Search& search, std::wstring_view key_path) {
  const size_t slash = key_path.find(L'\\');
  return {search.root, std::wstring(slash == key_path.npos ? L"" : key_path.substr(slash + 1))};
}

bool Matches(const Search& search, std::wstring_view text) {
  const bool found = search.match & kWholeText ? win::EqualsNoCase(text, search.text)
                                               : win::ContainsNoCase(text, search.text);
  // A text with a path variable passes even without the search text, because Rules expands the
  // variables only later.
  return (found || HasPathVariable(text)) && !IsKnownSafeData(text);
}

}  // namespace

int Tally::Percent() const { return win::Percent(done, total); }

bool HasNoNamedValue(const win::KeyPath& path) {
  const auto key = win::Key::Open(path);
  if (!key) return false;
  for (uint32_t i = 0;; ++i) {
    const auto value = key->ValueAt(i);
    // Running out of values is the only good end; any other error leaves the key's content unknown
    // and so gives false.
    if (!value) return value.status().code() == ERROR_NO_MORE_ITEMS;
    if (!value->name.empty()) return false;
  }
}

Scan::Scan(const IgnoreList& ignored, std::function<void()> between_items,
           std::span<const Search> searches)
    : ignored_(ignored),
      between_items_(std::move(between_items)),
      searches_(searches),
      rules_(LoadSystemFolders()) {}

// Every type of scan runs the searches of the quick one.
bool Scan::Count() {
  Guarded([this] {
    const ScanKeyCounts counts =
        KeyCounter(ignored_, [this] { return GoOn(); }).QuickScanKeys(searches_);
    // The totals are set only once the counter has returned, so an exception in it leaves them all
    // at zero.
    for (size_t i = 0; i < kCategoryCount; ++i) categories_[i].steps.total = counts[i];
  });
  return !stopped_;
}

bool Scan::Run() {
  for (size_t index = 0; index < kCategoryCount && !stopped_; ++index) {
    category_ = static_cast<Category>(index);
    current().state = CategoryProgress::State::kRunning;
    for (const Search& search : searches_) {
      if (search.category == category_) Guarded([&] { DoSearch(search); });
    }
    // A stopped category ends too, but keeps its partial count; category_ stays on it, which
    // StoppedInLastCategory relies on.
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
  // Read again after the callback, which may have called Stop.
  return !stopped_;
}

void Scan::Advance() {
  Tally& steps = current().steps;
  // Keys added since the count must not push the progress past its total.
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

// Turns an exception into failure_, so that none leaves Count or Run. bad_alloc has to be caught
// first, as it is itself a std::exception.
void Scan::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::bad_alloc&) {
    failure_ = win::Status(ERROR_OUTOFMEMORY);
  } catch (const std::exception&) {
    failure_ = win::Status(ERROR_INTERNAL_ERROR);
  }
  // A Status tests true when it holds no error, so this stops the scan only after a failure.
  if (!failure_) Stop();
}

void Scan::DoSearch(const Search& search) {
  Search below_root = search;
  // A search without a root is repeated for all the roots in the table, and the values of its
  // start key itself are then left out.
  for (const HKEY root :
       search.root ? std::span(&search.root, 1) : std::span<const HKEY>(kAllRoots)) {
    below_root.root = root;
    if (!GoOn() || ignored_.IsIgnoredSubKey(below_root.StartKey().Text())) continue;
    if (search.rule == Rule::kOpenWithList) {
      SearchOpenWithLists(below_root);
    } else {
      SearchValues(below_root, /*own_values=*/search.root != nullptr);
    }
  }
}

void Scan::SearchValues(const Search& search, bool own_values) {
  const auto on_key = [&](std::wstring_view path, int depth) {
    if (search.progress == Progress::kAllKeys ||
        (search.progress == Progress::kMainKeys && depth == 1)) {
      Advance();
    }
    // The step was counted above, so a skipped key still moves the progress, though it is not
    // announced.
    const bool skipped = IsSkipped(search, path);
    if (!skipped) Announce(path, {});
    if (!GoOn()) return Step::kStop;
    return skipped ? Step::kSkip : Step::kContinue;
  };
  const auto on_value = [&](std::wstring_view path, int depth, const win::RegValue* value) {
    if (search.progress == Progress::kValues) Advance();
    // A null value counts as a step but cannot be examined. Depth 0 is the start key.
    if (value && (own_values || depth > 0)) Examine(search, path, depth, *value);
    return GoOn();
  };
  EnumerateTree(search.StartKey(), {on_key, on_value});
}

void Scan::Examine(const Search& search, std::wstring_view key_path, int depth,
                   const win::RegValue& value) {
  if (value.type == REG_BINARY || ignored_.IsIgnoredValueName(value.name) ||
      IsDirectoryValueName(value.name)) {
    return;
  }
  Announce(key_path, value.name);
  const std::wstring data = DataText(value);
  // Values of subkeys that the search does not judge have been announced by now, so they still
  // count as scanned.
  if ((depth > 0 && !search.judge_subkeys) || ignored_.IsIgnoredValueData(data)) return;

  const auto judge = [&](Match matched, std::wstring_view text) {
    if (!(search.match & matched) || !Matches(search, text)) return;
    if (auto verdict = rules_.Judge(search, value, matched)) {
      Add(search, std::move(*verdict), key_path, value);
    }
  };
  // Name and data are judged apart, so one value can yield two problems. Add takes its own copy of
  // the value, which leaves it whole for the second call.
  judge(kNames, value.name);
  // Blank data matters only to the start-up rule, which reports an empty command.
  if (search.rule == Rule::kStartup || !win::Trim(data).empty()) judge(kData, data);
}

void Scan::SearchOpenWithLists(const Search& search) {
  EnumerateTree(search.StartKey(), {.on_key = [&](std::wstring_view extension, int) {
                  Advance();
                  Announce(extension, {});
                  const std::wstring list = std::wstring(extension) + L"\\OpenWithList";
                  if (!ignored_.IsIgnoredSubKey(list) && HasNoNamedValue(KeyAt(search, list))) {
                    // The finding is the key itself, so it has neither a dead path nor a value.
                    Add(search, {search.risk}, list, {});
                  }
                  // Skipping keeps the walk from descending: the list below the extension has just
                  // been looked at directly.
                  return GoOn() ? Step::kSkip : Step::kStop;
                }});
}

void Scan::Add(const Search& search, Verdict verdict, std::wstring_view key_path,
               win::RegValue value) {
  problems_.push_back({search.category, verdict.risk, KeyAt(search, key_path), std::move(value),
                       std::move(verdict.dead_path)});
  ++current().problems;
}

}  // namespace registry_cleaner
