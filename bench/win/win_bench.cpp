// The walker and the remover, which every cleaner's speed rests on.
#include <algorithm>
#include <vector>

#include "bench/support/bare_delete.h"
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "support/files.h"
#include "win/format.h"
#include "win/listing.h"
#include "win/remove.h"
#include "win/walk.h"

namespace {

constexpr int kFiles = 10'000;

support::Names Plant(const support::TempTree& tree) {
  support::Names paths;
  for (int i = 0; i < kFiles; ++i) paths.push_back(tree.Write(win::Format(L"{}\\{}", i / 50, i)));
  return paths;
}

// Listed files as a cleaner deletes them, each through the handle that was checked to be the
// listed file's (win/listing.h), against the bare loop of those steps.
void MeasureListedDeletion() {
  constexpr int kRuns = 4;
  double seconds = 1e9, bare_seconds = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    const support::TempTree ours, bare;
    Plant(ours);
    const support::Names bare_files = Plant(bare);
    std::vector<win::Listing> listed;
    const auto list = [&](const win::FileInfo& entry) {
      if (!entry.IsFolder()) listed.push_back(win::ListingOf(entry, ours.path().size() + 1));
      return win::Step::kContinue;
    };
    support::Must(win::Walk(ours.path(), {.on_entry = list, .file_ids = true}));
    // A walk leaves the files quicker to open: the bare loop's are walked too.
    bench::BareWalk(bare.path());
    const auto delete_ours = [&] {
      win::ListedFiles files;
      for (const win::Listing& file : listed) support::Must(files.Delete(file, true).status);
    };
    const auto delete_bare = [&] {
      bench::BareSafeDelete delete_safely;
      for (const std::wstring& path : bare_files) delete_safely(path.c_str());
    };
    // The first to go after the planting pays for more of the system's writing behind.
    if (run % 2) bare_seconds = std::min(bare_seconds, bench::Seconds(delete_bare));
    seconds = std::min(seconds, bench::Seconds(delete_ours));
    if (run % 2 == 0) bare_seconds = std::min(bare_seconds, bench::Seconds(delete_bare));
  }
  bench::ReportRatio("delete 10,000 listed files, to the same bare steps", seconds, bare_seconds,
                     1.15);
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
  MeasureListedDeletion();
}
