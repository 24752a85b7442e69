/*
 * Keeps running totals of scans and found objects, and the time of the last scan, in settings that
 * hold them as text.
 */
#include "apps/cleaners/frame/statistics.h"

#include "apps/cleaners/frame/remover.h"
#include "win/format.h"
#include "win/regional.h"
#include "win/text.h"

namespace cleaners::statistics {
namespace {

void Add(uint64_t found, std::wstring_view sign_place) {
  const auto raise = [&](const common::Setting& count, uint64_t by) {
    // The total goes through text: with a blank as `sign_place`, 12 and 5 more are written as "
    // 17".
    const int64_t sum = win::LeadingInt(count.Read()) + static_cast<int64_t>(by);
    count.Write(win::Format(L"{}{}", sign_place, sum));
  };
  raise(kTotalScans, 1);
  raise(kObjectsFound, found);
  const SYSTEMTIME now = win::Now();
  kLastScan.Write(win::ShortDateText(now) + L" , " + win::TimeText(now));
}

}  // namespace

void AddJunkScan(uint64_t found) { Add(found, L" "); }

void AddShortcutWalk(uint64_t found) {
  Add(found, L"");
  kLastShortcutScan.Write(win::ShortDateText(win::Now()));
}

void Clear() {
  // A log that cannot be removed does not keep the totals from being reset.
  win::Remove(LogPath()).Ignore();
  for (const common::Setting* value : {&kTotalScans, &kObjectsFound, &kLastScan}) {
    value->Write(L"0");
  }
}

}  // namespace cleaners::statistics
