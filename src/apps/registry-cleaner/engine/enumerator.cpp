#include "apps/registry-cleaner/engine/enumerator.h"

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

// False when the visitor has asked to stop. `path` is extended in place, and restored.
bool Visit(const win::Key& key, std::wstring& path, int depth, const KeyVisitor& visitor) {
  // One call for both counts is cheaper than running each enumeration into its end.
  const auto counts = key.Count();
  if (!counts || depth > kDeepest) return true;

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
      if (child && !Visit(*child, path, depth + 1, visitor)) return false;
    }
    path.resize(length);
  }
  return true;
}

}  // namespace

void EnumerateTree(const win::KeyPath& start, const KeyVisitor& visitor) {
  std::wstring path = start.Text();
  if (const auto key = win::Key::Open(start)) Visit(*key, path, 0, visitor);
}

}  // namespace registry_cleaner
