// Compiled name patterns: "*" any run, "?" one character, "#" one digit, "[a-z]" one of a list,
// "[!a-z]" one not in it. Case is ignored, and matching never takes exponential time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

class Wildcard {
 public:
  // A pattern with an unclosed "[" matches nothing.
  explicit Wildcard(std::wstring_view pattern);

  bool Matches(std::wstring_view name) const;

 private:
  friend class WildcardSet;

  struct Token {
    enum class Kind { kLiteral, kAny, kRun, kList, kNotList };
    Kind kind;
    wchar_t literal = 0;
    std::wstring ranges = {};  // pairs of first and last character

    bool Accepts(wchar_t upper) const;
  };

  std::vector<Token> tokens_;
  size_t tail_start_ = 0;  // the first token after the last "*"
  bool valid_ = true;
};

// Many patterns at once. Most are ruled out by a character that the name lacks, without being
// tried.
class WildcardSet {
 public:
  void Add(std::wstring_view pattern);
  bool empty() const { return patterns_.empty(); }

  bool MatchesAny(std::wstring_view name) const;

 private:
  std::vector<Wildcard> patterns_;
  std::vector<uint64_t> needed_;  // for each pattern, the bits of its literal characters
};

}  // namespace win
