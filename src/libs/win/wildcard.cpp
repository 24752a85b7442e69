/*
 * Compiles a pattern once into tokens, then matches names against them without parsing it again.
 * Pattern and name are both folded to upper case, so a token has to be asked with an upper-case
 * character. A set puts a cheap filter before the match: it compares 64-bit masks of characters,
 * and runs the full match only for patterns whose literals may all occur in the name.
 */
#include "win/wildcard.h"

#include "win/text.h"

namespace win {
namespace {

// Characters that share a bit only cost a needless try.
uint64_t CharacterBit(wchar_t upper) { return uint64_t{1} << (upper % 64); }

// "a-cx" gives "acxx". A "-" at either end stands for itself.
std::wstring ListRanges(std::wstring_view list) {
  std::wstring ranges;
  for (size_t i = 0; i < list.size(); ++i) {
    ranges += list[i];
    if (i + 2 < list.size() && list[i + 1] == L'-') i += 2;
    ranges += list[i];
  }
  return ranges;
}

}  // namespace

Wildcard::Wildcard(std::wstring_view pattern) {
  using enum Token::Kind;
  const std::wstring upper = ToUpper(pattern);
  for (size_t i = 0; i < upper.size() && valid_; ++i) {
    if (upper[i] == L'*') {
      tokens_.push_back({kRun});
      // Moves up with each "*", so in the end the tokens from here on hold no run and take exactly
      // one character each.
      tail_start_ = tokens_.size();
    } else if (upper[i] == L'?') {
      tokens_.push_back({kAny});
    } else if (upper[i] == L'#') {
      tokens_.push_back({kList, 0, L"09"});
    } else if (upper[i] != L'[') {
      tokens_.push_back({kLiteral, upper[i]});
    } else if (const size_t end = upper.find(L']', i); end == upper.npos) {
      valid_ = false;
    } else {
      const std::wstring_view list = std::wstring_view(upper).substr(i + 1, end - i - 1);
      // "[!]" is a list of the one character "!", and "[]" adds no token at all.
      if (list.size() > 1 && list[0] == L'!') {
        tokens_.push_back({kNotList, 0, ListRanges(list.substr(1))});
      } else if (!list.empty()) {
        tokens_.push_back({kList, 0, ListRanges(list)});
      }
      i = end;
    }
  }
}

bool Wildcard::Token::Accepts(wchar_t upper) const {
  if (kind == Kind::kLiteral) return upper == literal;
  if (kind == Kind::kAny) return true;
  // A range written backwards holds nothing: "[z-a]" accepts no character and "[!z-a]" accepts
  // any.
  for (size_t i = 0; i < ranges.size(); i += 2) {
    if (upper >= ranges[i] && upper <= ranges[i + 1]) return kind == Kind::kList;
  }
  return kind == Kind::kNotList;
}

bool Wildcard::Matches(std::wstring_view name) const {
  // What follows the last "*" must fit the end of the name, which rules out most names at once.
  const size_t tail = tokens_.size() - tail_start_;
  if (!valid_ || name.size() < tail) return false;
  for (size_t i = 1; i <= tail; ++i) {
    if (!tokens_[tokens_.size() - i].Accepts(ToUpper(name[name.size() - i]))) return false;
  }
  name.remove_suffix(tail);
  // Without a "*" the tail was the whole pattern, so nothing of the name may be left over.
  if (tail_start_ == 0) return name.empty();

  // Only the latest "*" is ever tried again, so the cost is at most pattern times name.
  size_t token = 0, at = 0;
  size_t retry_token = 0, retry_at = 0;
  while (token < tail_start_) {
    if (tokens_[token].kind == Token::Kind::kRun) {
      // At least 1 from here on, which lets 0 mean that no "*" has been passed yet.
      retry_token = ++token;
      retry_at = at;
    } else if (at < name.size() && tokens_[token].Accepts(ToUpper(name[at]))) {
      ++token;
      ++at;
    } else if (at == name.size() || retry_token == 0) {
      return false;
    } else {
      // Lets the latest "*" take one character more. With "a*bc*" and "abbc", "c" fails on the
      // second "b", so "b" is tried again from index 2 and the match succeeds.
      token = retry_token;
      at = ++retry_at;
    }
  }
  return true;
}

void WildcardSet::Add(std::wstring_view pattern) {
  uint64_t needed = 0;
  // Only literals count, since a list or "?" can be met by different characters. A pattern without
  // literals needs no bits and passes the filter for every name.
  for (const Wildcard::Token& token : patterns_.emplace_back(pattern).tokens_) {
    if (token.kind == Wildcard::Token::Kind::kLiteral) needed |= CharacterBit(token.literal);
  }
  needed_.push_back(needed);
}

bool WildcardSet::MatchesAny(std::wstring_view name) const {
  uint64_t present = 0;
  for (const wchar_t c : name) present |= CharacterBit(ToUpper(c));
  for (size_t i = 0; i < patterns_.size(); ++i) {
    if (!(needed_[i] & ~present) && patterns_[i].Matches(name)) return true;
  }
  return false;
}

}  // namespace win
