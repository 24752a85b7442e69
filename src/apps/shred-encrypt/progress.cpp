#include "apps/shred-encrypt/progress.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/language.h"
#include "win/regional.h"

namespace shred {

int PercentDone(const Progress& progress) {
  return progress.total ? static_cast<int>(std::lrint(100.0 * progress.done / progress.total))
                        : 100;
}

std::int64_t SecondsLeft(const Progress& progress) {
  if (!progress.done || progress.done > progress.total) return 0;
  const double parts_left = static_cast<double>(progress.total - progress.done) / progress.done;
  return std::llrint(parts_left * progress.elapsed_ms / 1000);
}

std::wstring ThroughputText(const Progress& progress) {
  const double seconds = std::max<std::uint64_t>(progress.elapsed_ms, 1) / 1000.0;
  return TwoDecimals(progress.done / seconds / (1 << 20)) + L"Mb";
}

std::wstring TwoDecimals(double value) { return win::RoundedText(std::rint(value * 100) / 100, 2); }

std::wstring SizeNote(std::uint64_t bytes) {
  constexpr std::pair<double, const wchar_t*> kUnits[] = {
      {1 << 30, L"GB"}, {1 << 20, L"MB"}, {1 << 10, L"KB"}};
  const auto unit = std::ranges::find_if(kUnits, [&](const auto& u) { return bytes > u.first; });
  const std::wstring size = unit == std::end(kUnits)
                                ? std::to_wstring(bytes) + L" byte"
                                : TwoDecimals(bytes / unit->first) + unit->second;
  return L"(" + TextOf(common::Text::SizeLabel) + size + L")";
}

}  // namespace shred
