#include "apps/registry-cleaner/engine/key_counter.h"

#include "apps/registry-cleaner/engine/enumerator.h"

namespace registry_cleaner {
namespace {

// In the order of CustomScanFlags::roots.
const HKEY kRoots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
                       HKEY_CURRENT_CONFIG, HKEY_USERS};
constexpr size_t kDeepScan = static_cast<size_t>(Category::kDeepScan);

win::Key::Counts CountsOf(const win::KeyPath& path) {
  const auto key = win::Key::Open(path);
  return key ? key->Count().value_or({}) : win::Key::Counts{};
}

}  // namespace

uint64_t KeyCounter::GetRegMainKeysCount(const win::KeyPath& key) { return CountsOf(key).subkeys; }

uint64_t KeyCounter::GetRegValCount(const win::KeyPath& key) { return CountsOf(key).values; }

uint64_t KeyCounter::GetRegKeysCount(const win::KeyPath& key) const {
  return CountTree(key, {.keys = true});
}

uint64_t KeyCounter::GetNestdValCount(const win::KeyPath& key) const {
  return CountTree(key, {.values = true, .ignored = true});
}

uint64_t KeyCounter::GetAllRegCount(const win::KeyPath& key) const {
  return CountTree(key, {.keys = true, .values = true});
}

ScanKeyCounts KeyCounter::QuickScanKeys(std::span<const Search> searches) const {
  ScanKeyCounts counts = {};
  for (const Search& search : searches) {
    if (go_on_()) counts[static_cast<size_t>(search.category)] += CountSteps(search);
  }
  return counts;
}

ScanKeyCounts KeyCounter::FullScanKeys() const { return CustomScanKeys(CustomScanFlags::All()); }

ScanKeyCounts KeyCounter::CustomScanKeys(const CustomScanFlags& flags) const {
  ScanKeyCounts counts = {};
  for (const Search& search : Searches()) {
    const auto index = static_cast<size_t>(search.category);
    if (index != kDeepScan && flags.categories[index] && go_on_()) {
      counts[index] += CountSteps(search);
    }
  }
  for (size_t i = 0; i < flags.roots.size() && flags.categories[kDeepScan]; ++i) {
    if (flags.roots[i]) counts[kDeepScan] += GetRegMainKeysCount({kRoots[i]});
  }
  return counts;
}

uint64_t KeyCounter::CountTree(const win::KeyPath& key, Counted counted) const {
  uint64_t count = 0;
  KeyVisitor visitor{.on_key = [&](std::wstring_view path, int) {
    count += counted.keys;
    if (!go_on_()) return win::Step::kStop;
    const bool skipped = !counted.ignored && ignored_.IsIgnoredSubKey(path);
    return skipped ? win::Step::kSkip : win::Step::kContinue;
  }};
  if (counted.values) {
    visitor.on_value = [&](std::wstring_view, int depth, const win::RegValue*) {
      count += depth > 0;
      return go_on_();
    };
  }
  for (const HKEY root : key.root ? std::span(&key.root, 1) : std::span<const HKEY>(kRoots)) {
    EnumerateTree({root, key.subkey}, visitor);
  }
  return count;
}

uint64_t KeyCounter::CountSteps(const Search& search) const {
  const win::KeyPath key = search.StartKey();
  if (search.progress == Progress::kAllKeys) return GetRegKeysCount(key);
  return search.progress == Progress::kValues ? GetRegValCount(key) : GetRegMainKeysCount(key);
}

}  // namespace registry_cleaner
