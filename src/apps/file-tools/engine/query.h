// What a search looks for, and the rules by which a pattern takes a name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace file_tools {

inline constexpr uint64_t kMebibyte = 1 << 20;
inline constexpr wchar_t kEverything[] = L"*.*";

enum class Tool { kBulkfinder, kTwinseeker, kFilequery };

// In bytes, both included. 0 is no limit.
struct SizeLimits {
  uint64_t min = 0;
  uint64_t max = 0;

  bool Admit(uint64_t size) const { return size >= min && (max == 0 || size <= max); }
};

struct Query {
  Tool tool;
  std::vector<std::wstring> patterns;
  SizeLimits sizes;
};

// The parts of a search text between its ";", without the empty ones.
std::vector<std::wstring> SplitPatterns(std::wstring_view text);

// "*" is no wildcard, and "?" is one only in a pattern that holds a ".".
class Pattern {
 public:
  enum class Rule { kContains, kEndsWith, kTwoParts, kAnyName };

  // `alone`: it is the search's only pattern.
  Pattern(std::wstring text, Tool tool, bool alone);

  const std::wstring& text() const { return text_; }
  Rule rule() const { return rule_; }

  // Takes the name in upper case; a folder's ends with "\".
  bool Matches(std::wstring_view name) const {
    return name.ends_with(ending_) && name.find(part_) != name.npos;
  }

 private:
  std::wstring text_;
  Rule rule_;
  std::wstring part_;
  std::wstring ending_;
};

}  // namespace file_tools
