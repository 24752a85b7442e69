#include <vector>

#include "bench/support/bench.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/format.h"
#include "win/registry.h"

namespace {

constexpr int kExtensions = 1500;
constexpr int kClassKeys = 30'000;
constexpr int kRuns = 3;

void PlantClasses(const win::Key& root) {
  for (int i = 0; i < kClassKeys; ++i) {
    const auto key = root.CreateChild(win::Format(i < kExtensions ? L".x{:05}" : L"x{:05}", i));
    support::Must(key->WriteString(L"", win::Format(L"x{:05}", i + kExtensions)));
  }
}

}  // namespace

void RunBenchmarks() {
  const auto root = win::Key::Open({HKEY_CLASSES_ROOT}, KEY_ALL_ACCESS);
  PlantClasses(*root);
  const auto start = [] { support::App(L"extmapper").WaitWindow(L"registered file extensions"); };
  const std::vector<double> best = bench::BestInTurns(
      {[&] { return bench::Seconds([&] { root->SubkeyNames(); }); },
       [] { return bench::NotepadSeconds(1); }, [&] { return bench::Seconds(start); }},
      kRuns);
  bench::ReportRatio("extmapper: 1,500 extensions of 30,000 keys on screen", best[2],
                     best[0] + best[1], 2);
}
