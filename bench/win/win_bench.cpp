// The walker and the remover, which every cleaner's speed rests on.
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "support/files.h"
#include "win/format.h"
#include "win/remove.h"
#include "win/walk.h"

namespace {

constexpr int kFiles = 10'000;

support::Names Plant(const support::TempTree& tree) {
  support::Names paths;
  for (int i = 0; i < kFiles; ++i) paths.push_back(tree.Write(win::Format(L"{}\\{}", i / 50, i)));
  return paths;
}

}  // namespace

void RunBenchmarks() {
  const support::TempTree ours, bare;
  const support::Names our_files = Plant(ours), bare_files = Plant(bare);

  const auto walk = [&] { support::Must(win::Walk(ours.path(), {})); };
  const auto walk_with_ids = [&] { support::Must(win::Walk(ours.path(), {.file_ids = true})); };
  const double bare_walk = bench::Seconds([&] { bench::BareWalk(ours.path()); }, 7);
  bench::ReportRatio("walk 10,000 files", bench::Seconds(walk, 7), bare_walk, 1.3);
  bench::ReportRatio("the same, with their ids", bench::Seconds(walk_with_ids, 7), bare_walk, 1.3);

  const auto remove = [&] {
    for (const std::wstring& path : our_files) support::Must(win::Remove(path).status);
  };
  const auto bare_remove = [&] {
    for (const std::wstring& path : bare_files) DeleteFileW(path.c_str());
  };
  bench::ReportRatio("remove 10,000 files", bench::Seconds(remove), bench::Seconds(bare_remove),
                     1.5);
}
