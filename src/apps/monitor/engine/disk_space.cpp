#include "apps/monitor/engine/disk_space.h"

#include <cmath>
#include <utility>

#include "win/format.h"
#include "win/regional.h"

namespace monitor {
namespace {

constexpr uint64_t kKilobyte = 1024;
constexpr uint64_t kMegabyte = 1024 * kKilobyte;
constexpr uint64_t kGigabyte = 1024 * kMegabyte;
constexpr uint64_t kEnoughFreeBytes = kGigabyte * 3 / 2;
constexpr double kLargeBinMegabytes = 500;

// To two decimals; a half goes to the even neighbour.
double InUnits(uint64_t bytes, uint64_t unit) {
  return std::nearbyint(static_cast<double>(bytes) / unit * 100) / 100;
}

}  // namespace

std::wstring FormatSizeText(uint64_t bytes) {
  constexpr std::pair<uint64_t, const wchar_t*> kUnits[] = {
      {kGigabyte, L" GB"}, {kMegabyte, L" MB"}, {kKilobyte, L" KB"}};
  for (const auto& [unit, name] : kUnits) {
    if (bytes > unit) return win::RoundedText(InUnits(bytes, unit), 2) + name;
  }
  return win::Format(L"{} byte", bytes);
}

std::optional<std::wstring> LowDiskSize(const win::Result<win::DriveSpace>& space) {
  if (!space || space->total == 0 || space->free >= kEnoughFreeBytes) return std::nullopt;
  return win::Format(L"{} {}%", FormatSizeText(space->free),
                     win::NumberText(100.0 * space->free / space->total));
}

std::optional<std::wstring> LargeRecycleBinSize(const win::Result<win::RecycleBinContent>& bins) {
  const double megabytes = bins ? InUnits(bins->bytes, kMegabyte) : 0;
  if (megabytes <= kLargeBinMegabytes) return std::nullopt;
  return win::FixedText(megabytes, 2) + L" MB";
}

}  // namespace monitor
