#include "apps/one-click/engine/statistics.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "common/language.h"
#include "common/one_click.h"
#include "common/shared_settings.h"
#include "win/regional.h"
#include "win/text.h"

namespace quickaudit {
namespace {

using namespace common::settings;
using common::one_click::ReadMegabytes;

// A stored total is read as the one-click values are, but it has no sign: a negative one is damage
// and reads 0. One past the range, which the parse reads as 0, reads as the top of the range.
bool IsPastZero(std::wstring_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(L" \t"), text.size()));
  text = text.substr(0, std::min(text.find_first_not_of(L"0123456789"), text.size()));
  return text.find_first_not_of(L'0') != std::wstring_view::npos;
}

int64_t ReadTotal(const common::Setting& total) {
  const std::wstring text = total.Read();
  const int64_t count = win::LeadingInt(text);
  if (count == 0 && IsPastZero(text)) return std::numeric_limits<int64_t>::max();
  return std::max<int64_t>(count, 0);
}

double ReadTotalMegabytes(const common::Setting& total) {
  const double megabytes = ReadMegabytes(total);
  if (megabytes == 0 && IsPastZero(total.Read())) return kMostMegabytes;
  return std::clamp(megabytes, 0.0, kMostMegabytes);
}

void Add(const common::Setting& total, int64_t count) {
  total.Write(std::to_wstring(SaturatedSum(ReadTotal(total), count)));
}

}  // namespace

int64_t SaturatedSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

Statistics Statistics::Load() {
  // Until a fix has removed something.
  const std::wstring never = common::TextOf(common::Text::Never);
  // As the next fix would read them, so that damage shows as what it counts for.
  return {kFirstScan.Read(never), kLastScan.Read(never), std::to_wstring(ReadTotal(kIssuesFixed)),
          win::NumberText(ReadTotalMegabytes(kMegabytesSaved))};
}

void RecordOrder(int64_t issues) {
  Add(kOrderedIssues, issues);
  kLastOrder.Write(win::DateTimeText(win::Now()));
}

void RecordFix(int64_t issues, double megabytes) {
  const SYSTEMTIME now = win::Now();
  const std::wstring date =
      win::DateText(now, L"dddd, MMMM dd, yyyy") + L"  " + win::TimeText(now, L"HH:mm");
  if (kFirstScan.Read().empty()) kFirstScan.Write(date);
  kLastScan.Write(date);
  Add(kIssuesFixed, issues);
  kMegabytesSaved.Write(
      win::NumberText(std::min(ReadTotalMegabytes(kMegabytesSaved) + megabytes, kMostMegabytes)));
}

}  // namespace quickaudit
