#include "apps/file-tools/engine/query.h"

#include "win/text.h"

namespace file_tools {
namespace {

constexpr size_t kMostPatterns = 101;

Pattern::Rule RuleOf(std::wstring_view text, Tool tool, bool alone) {
  using enum Pattern::Rule;
  if (tool == Tool::kTwinseeker) return kEndsWith;
  if (!win::Contains(text, L".")) return kContains;
  if (alone && text == kEverything) return kAnyName;
  return win::Contains(text, L"?") ? kTwoParts : kEndsWith;
}

}  // namespace

std::vector<std::wstring> SplitPatterns(std::wstring_view text) {
  std::vector<std::wstring> patterns = win::Split(text, L";");
  std::erase(patterns, L"");
  if (patterns.size() > kMostPatterns) patterns.resize(kMostPatterns);
  return patterns;
}

Pattern::Pattern(std::wstring text, Tool tool, bool alone)
    : text_(std::move(text)), rule_(RuleOf(text_, tool, alone)) {
  const std::wstring upper = win::ToUpper(text_);
  if (rule_ == Rule::kContains) part_ = upper;
  if (rule_ == Rule::kEndsWith) ending_ = upper;
  if (rule_ == Rule::kTwoParts) {
    const std::vector<std::wstring> parts = win::Split(upper, L"?");
    part_ = parts[0];
    ending_ = parts[1];
  }
}

}  // namespace file_tools
