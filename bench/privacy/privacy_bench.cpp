// Listing and sizing a large browser cache.
#include <stdexcept>
#include <vector>

#include "apps/cleaners/privacy/engine/scan.h"
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/format.h"
#include "win/path.h"

namespace {

constexpr int kRuns = 9;
constexpr int kFiles = 100'000;
constexpr int kFilesPerFolder = 200;

void Plant(const std::wstring& cache) {
  for (int i = 0; i < kFiles; ++i) {
    const std::wstring folder = win::Format(L"{}\\g_{:04}", cache, i / kFilesPerFolder);
    if (i % kFilesPerFolder == 0) support::Must(win::CreateFolders(folder));
    const std::wstring file = win::Format(L"{}\\opr{:05}.tmp", folder, i);
    support::Must(win::File::Open(file, win::File::Mode::kCreate).status());
  }
}

}  // namespace

void RunBenchmarks() {
  const auto folders = privacy::Folders::OfUser();
  const std::wstring cache = win::JoinPath(folders[privacy::Base::kNewOperaLocal], L"Cache");
  Plant(cache);

  const auto scan = [&] {
    if (privacy::Scan({}, folders).FileCount() < kFiles) throw std::runtime_error("files missed");
  };
  const std::vector<double> best =
      bench::BestInTurns({[&] { return bench::Seconds(scan); },
                          [&] { return bench::Seconds([&] { bench::BareWalk(cache); }); }},
                         kRuns);
  bench::ReportRatio("list and size 100,000 traces", best[0], best[1], 1.3);

  namespace one_click = common::one_click;
  const support::App app(L"tracewipe-quiet");
  support::WaitUntil([] { return one_click::ReadCount(one_click::kPrivacyCount) >= kFiles; },
                     "the count is published");
  bench::ReportLimit("peak memory of tracewipe-quiet",
                     app.process().Memory()->peak_working_set / (1024.0 * 1024), 100, "MB");
}
