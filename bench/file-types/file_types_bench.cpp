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
  const double bare =
      bench::Seconds([&] { root->SubkeyNames(); }, kRuns) + bench::NotepadSeconds(kRuns);
  const auto start = [] { support::App(L"extmapper").WaitWindow(L"registered file extensions"); };
  bench::ReportRatio("extmapper: 1,500 extensions of 30,000 keys on screen",
                     bench::Seconds(start, kRuns), bare, 2);
}
