#include "apps/one-click/engine/statistics.h"

#include "common/language.h"
#include "common/one_click.h"
#include "common/shared_settings.h"
#include "win/regional.h"

namespace quickaudit {
namespace {

using namespace common::settings;
using common::one_click::ReadCount;
using common::one_click::ReadMegabytes;

void Add(const common::Setting& total, int64_t count) {
  total.Write(std::to_wstring(ReadCount(total) + count));
}

}  // namespace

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
  kMegabytesSaved.Write(win::NumberText(ReadMegabytes(kMegabytesSaved) + megabytes));
}

}  // namespace quickaudit
