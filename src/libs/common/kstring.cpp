#include "common/kstring.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "ui/dialogs.h"
#include "win/format.h"
#include "win/text.h"

namespace common {
namespace {

constexpr size_t kNone = std::wstring_view::npos;

size_t Find(std::wstring_view text, std::wstring_view find, size_t from, Case letter_case) {
  if (find.empty()) return kNone;
  return letter_case == Case::kExact ? text.find(find, from) : win::FindNoCase(text, find, from);
}

// Offsets from 0, overlapping ones included.
std::vector<size_t> Occurrences(std::wstring_view text, std::wstring_view find, size_t from,
                                Case letter_case) {
  std::vector<size_t> offsets;
  for (size_t at; (at = Find(text, find, from, letter_case)) != kNone; from = at + 1) {
    offsets.push_back(at);
  }
  return offsets;
}

void Complain(std::wstring_view function, const std::wstring& message) {
  ui::ShowError(nullptr, message, win::Format(L"{} - Function Error", function));
}

constexpr wchar_t kOutOfRange[] = L"Number of position is out of script!\n";

void ComplainOfTooFew(std::wstring_view function, size_t separators) {
  Complain(function,
           win::Format(L"{}The maixmum split text number is: {}", kOutOfRange, separators));
}

std::wstring Cut(std::wstring_view function, std::wstring_view text, std::wstring_view separator,
                 int number, Direction direction, Portion portion, Case letter_case) {
  if (number < 0) {
    Complain(function,
             std::wstring(kOutOfRange) + L"The split text number postition can not less than 0");
    return {};
  }
  const std::vector<size_t> separators = Occurrences(text, separator, 0, letter_case);
  const size_t count = separators.size();
  if (count == 0) return {};
  if (static_cast<size_t>(number) > count) {
    ComplainOfTooFew(function, count);
    return {};
  }
  const size_t field = direction == Direction::kFromEnd ? count - number : number;
  const size_t begin =
      field == 0 || portion == Portion::kUpToField ? 0 : separators[field - 1] + separator.size();
  const size_t end =
      field == count || portion == Portion::kFromField ? text.size() : separators[field];
  return end > begin ? std::wstring(text.substr(begin, end - begin)) : L"";
}

}  // namespace

void ShowMissingFieldError(size_t separators) { ComplainOfTooFew(L"KNSplit", separators); }

bool KContains(std::wstring_view find, std::wstring_view text, Case letter_case) {
  return find.empty() ? !text.empty() : Find(text, find, 0, letter_case) != kNone;
}

std::wstring KReplace(std::wstring_view text, std::wstring_view find, std::wstring_view replacement,
                      int start, int limit, int first, Case letter_case) {
  std::wstring result;
  size_t copied = 0;
  int seen = 0, replaced = 0;
  for (size_t at = std::max(start, 1) - 1; (at = Find(text, find, at, letter_case)) != kNone;
       at += find.size()) {
    if (++seen < first) continue;
    result.append(text.substr(copied, at - copied)).append(replacement);
    copied = at + find.size();
    if (++replaced == limit) break;
  }
  result.append(text.substr(copied));
  return result;
}

int KFind(std::wstring_view text, std::wstring_view find, int selector, int start,
          Case letter_case) {
  if (start > std::ssize(text)) {
    Complain(L"KFind", L"Start position can not be larger than the text you are searching in.");
    return 0;
  }
  if (start < 1) {
    Complain(L"KFind", L"Start position can not be less than integer \u00AB1\u00BB");
    return 0;
  }
  const std::vector<size_t> found = Occurrences(text, find, start - 1, letter_case);
  const int count = static_cast<int>(found.size());
  if (selector == kFindCount) return count;
  const int wanted = selector == kFindLast ? count : selector == kFindFirst ? 1 : selector;
  return wanted >= 1 && wanted <= count ? static_cast<int>(found[wanted - 1]) + 1 : 0;
}

std::wstring KNSplit(std::wstring_view text, std::wstring_view separator, int field,
                     Case letter_case) {
  return Cut(L"KNSplit", text, separator, field, Direction::kFromStart, Portion::kField,
             letter_case);
}

std::wstring KSplit(std::wstring_view text, std::wstring_view separator, int number,
                    Direction direction, Portion portion, Case letter_case) {
  return Cut(L"KSplit", text, separator, number, direction, portion, letter_case);
}

std::wstring KTrimNull(std::wstring_view text) {
  return std::wstring(text.substr(0, text.find(L'\0')));
}

}  // namespace common
