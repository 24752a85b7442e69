// The running totals over all one-click fixes, which the launcher's dashboard shows.
#pragma once

#include <cstdint>
#include <string>

#include "common/settings.h"

namespace quickaudit {

inline constexpr common::Setting kOrderedIssues = {L"PC Vorlen 2014", L"quickaudit", L"Total"};
inline constexpr common::Setting kLastOrder = {L"PC Vorlen 2014", L"quickaudit", L"Date"};

// The dates as they are stored and the totals as a fix reads them, or "Never" and "0" before the
// first fix that removed something.
struct Statistics {
  std::wstring first_scan;
  std::wstring last_scan;
  std::wstring issues;
  std::wstring megabytes;

  static Statistics Load();
};

// The totals stop at the top of their range rather than wrap: a count at the most that it can hold,
// a size at as many megabytes as that is bytes.
inline constexpr double kMostMegabytes = 0x1p43;
int64_t SaturatedSum(int64_t a, int64_t b);

// When a fix is ordered.
void RecordOrder(int64_t issues);
// When it has been carried out.
void RecordFix(int64_t issues, double megabytes);

}  // namespace quickaudit
