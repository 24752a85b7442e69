#include "apps/shred-encrypt/progress.h"

#include <algorithm>
#include <cmath>

#include "common/language.h"
#include "common/size_text.h"
#include "win/rounding.h"

namespace shred {

int PercentDone(const Progress& progress) {
  return progress.total ? win::Percent(progress.done, progress.total) : 100;
}

std::int64_t SecondsLeft(const Progress& progress) {
  if (!progress.done || progress.done > progress.total) return 0;
  const double parts_left = static_cast<double>(progress.total - progress.done) / progress.done;
  return std::llrint(parts_left * progress.elapsed_ms / 1000);
}

std::wstring ThroughputText(const Progress& progress) {
  const double seconds = std::max<std::uint64_t>(progress.elapsed_ms, 1) / 1000.0;
  return win::EvenRoundedText(progress.done / seconds / (1 << 20), 2) + L"Mb";
}

std::wstring SizeNote(std::uint64_t bytes) {
  return L"(" + TextOf(common::Text::SizeLabel) + common::FormatSizeText(bytes, L"") + L")";
}

}  // namespace shred
