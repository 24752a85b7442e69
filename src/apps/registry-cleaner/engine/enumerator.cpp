#include "apps/registry-cleaner/engine/enumerator.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "win/handle.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kLongestName = MAX_PATH - 1;
constexpr size_t kLargestData = 4096;
// The registry's own limit. Only a link key that leads back to its parent goes deeper.
constexpr int kDeepest = 512;

// Registry calls end a name at its first NUL, so such a name would address another entry.
bool IsAddressable(const std::wstring& name) { return name.find(L'\0') == std::wstring::npos; }

bool IsExaminable(const win::RegValue& value) {
  return value.name.size() <= kLongestName && value.data.size() <= kLargestData &&
         IsAddressable(value.name);
}

struct Level {
  const win::Key* key;
  win::Key::Counts counts;
};

// Whether a link has led back to a key that is being walked; each pass would double the walk.
// A key and its ancestor seldom agree in counts and time, so only then are the names asked for.
bool IsAncestor(const win::Key& key, const win::Key::Counts& counts,
                const std::vector<Level>& ancestors) {
  std::optional<std::wstring> name;
  return std::ranges::any_of(ancestors, [&](const Level& level) {
    const auto& [subkeys, values, modified] = level.counts;
    if (subkeys != counts.subkeys || values != counts.values ||
        CompareFileTime(&modified, &counts.modified) != 0) {
      return false;
    }
    if (!name) name = key.RealName();
    const auto other = level.key->RealName();
    return name && other && win::EqualsNoCase(*name, *other);
  });
}

// False when the visitor has asked to stop. `path` is extended in place, and restored.
bool Visit(const win::Key& key, std::wstring& path, int depth, const KeyVisitor& visitor,
           std::vector<Level>& ancestors) {
  // One call for both counts is cheaper than running each enumeration into its end.
  const auto counts = key.Count();
  if (!counts || depth > kDeepest || IsAncestor(key, *counts, ancestors)) return true;
  ancestors.push_back({&key, *counts});
  const win::ScopeExit leave([&] { ancestors.pop_back(); });

  for (uint32_t i = 0; visitor.on_value && i < counts->values; ++i) {
    const auto value = key.ValueAt(i);
    if (!visitor.on_value(path, depth, value && IsExaminable(*value) ? &*value : nullptr)) {
      return false;
    }
  }
  const size_t length = path.size();
  for (uint32_t i = 0; i < counts->subkeys; ++i) {
    const auto name = key.SubkeyAt(i);
    if (!name) break;
    path.append(L"\\").append(*name);
    const win::Step step = visitor.on_key(path, depth + 1);
    if (step == win::Step::kStop) return false;
    if (step == win::Step::kContinue && !name->empty() && IsAddressable(*name)) {
      const auto child = key.OpenChild(*name);
      if (child && !Visit(*child, path, depth + 1, visitor, ancestors)) return false;
    }
    path.resize(length);
  }
  return true;
}

}  // namespace

void EnumerateTree(const win::KeyPath& start, const KeyVisitor& visitor) {
  std::wstring path = start.Text();
  std::vector<Level> ancestors;
  if (const auto key = win::Key::Open(start)) Visit(*key, path, 0, visitor, ancestors);
}

}  // namespace registry_cleaner
