#include "apps/one-click/engine/statistics.h"

#include <algorithm>
#include <limits>

#include "common/language.h"
#include "common/one_click.h"
#include "common/shared_settings.h"
#include "win/regional.h"
#include "win/text.h"

namespace quickaudit {
namespace {

using namespace common::settings;
using common::one_click::ReadMegabytes;

// A stored total that has reached the top stays there, where a count that is past the range would
// read as 0.
int64_t ReadTotal(const common::Setting& total) {
  const std::wstring text = total.Read();
  const int64_t count = win::LeadingInt(text);
  if (count == 0 && win::LeadingNumber(text) >= 1) return std::numeric_limits<int64_t>::max();
  return count;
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
  return {kFirstScan.Read(never), kLastScan.Read(never), kIssuesFixed.Read(L"0"),
          kMegabytesSaved.Read(L"0")};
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
      win::NumberText(std::min(ReadMegabytes(kMegabytesSaved) + megabytes, kMostMegabytes)));
}

}  // namespace quickaudit
