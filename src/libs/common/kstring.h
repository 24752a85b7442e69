// Searching, replacing and cutting text by positions that count from 1. None of these runs the
// message loop, except for the error box that a bad position or field number shows.
#pragma once

#include <string>
#include <string_view>

namespace common {

enum class Case { kIgnore, kExact };

// An empty `find` occurs in every text but the empty one.
bool KContains(std::wstring_view find, std::wstring_view text, Case letter_case);

// From `start` on, beginning with occurrence number `first`, and at most `limit` times. 0 means no
// restriction for all three.
std::wstring KReplace(std::wstring_view text, std::wstring_view find, std::wstring_view replacement,
                      int start, int limit, int first, Case letter_case);

// Selectors for `KFind`. A positive one asks for the position of that occurrence.
inline constexpr int kFindLast = -2;
inline constexpr int kFindFirst = -1;
inline constexpr int kFindCount = 0;
// Occurrences may overlap. 0 when there is none.
int KFind(std::wstring_view text, std::wstring_view find, int selector, int start,
          Case letter_case);

// Fields count from 0. A text without the separator has none.
std::wstring KNSplit(std::wstring_view text, std::wstring_view separator, int field,
                     Case letter_case);
// The box that `KNSplit` shows for a field beyond the last one.
void ShowMissingFieldError(size_t separators);

enum class Direction { kFromStart, kFromEnd };
enum class Portion { kUpToField, kField, kFromField };
// The field after separator `number`, alone or with all the text before or after it.
std::wstring KSplit(std::wstring_view text, std::wstring_view separator, int number,
                    Direction direction, Portion portion, Case letter_case);

std::wstring KTrimNull(std::wstring_view text);

}  // namespace common
