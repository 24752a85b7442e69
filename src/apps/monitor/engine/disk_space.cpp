#include "apps/monitor/engine/disk_space.h"

#include "common/size_text.h"
#include "win/format.h"
#include "win/regional.h"
#include "win/rounding.h"

namespace monitor {
namespace {

constexpr uint64_t kMegabyte = 1024 * 1024;
constexpr uint64_t kGigabyte = 1024 * kMegabyte;
constexpr uint64_t kEnoughFreeBytes = kGigabyte * 3 / 2;
constexpr double kLargeBinMegabytes = 500;

}  // namespace

std::optional<std::wstring> LowDiskSize(const win::Result<win::DriveSpace>& space) {
  if (!space || space->total == 0 || space->free >= kEnoughFreeBytes) return std::nullopt;
  return win::Format(L"{} {}%", common::FormatSizeText(space->free),
                     win::NumberText(100.0 * space->free / space->total));
}

std::optional<std::wstring> LargeRecycleBinSize(const win::Result<win::RecycleBinContent>& bins) {
  const double megabytes =
      bins ? win::EvenRounded(static_cast<double>(bins->bytes) / kMegabyte, 2) : 0;
  if (megabytes <= kLargeBinMegabytes) return std::nullopt;
  return win::FixedText(megabytes, 2) + L" MB";
}

}  // namespace monitor
