// The walker and the remover, which every cleaner's speed rests on.
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "bench/support/bare_delete.h"
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "support/files.h"
#include "win/format.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/walk.h"

namespace {

constexpr int kFiles = 10'000;
constexpr int kWalkRounds = 7;
constexpr int kDeletionRuns = 4;

// Files of the tree's own, so many to a folder.
support::Names Plant(const support::TempTree& tree, int per_folder = 50) {
  support::Names paths;
  for (int i = 0; i < kFiles; ++i) {
    paths.push_back(tree.Write(win::Format(L"{}\\{}", i / per_folder, i)));
  }
  return paths;
}

// A tenth of them, all in one folder "0", beside a twin "0." of the whole number, which Wine shows
// alike. Wine makes each file in a folder the slower the more the folder holds.
support::Names PlantBesideATwin(const support::TempTree& tree) {
  for (int i = 0; i < kFiles; ++i) tree.Write(win::Format(L"twin\\{}", i));
  support::RenameOnHost(tree / L"twin", tree / L"0.");
  support::Names paths;
  for (int i = 0; i < kFiles / 10; ++i) paths.push_back(tree.Write(win::Format(L"0\\{}", i)));
  return paths;
}

void MeasureWalks() {
  const support::TempTree tree;
  Plant(tree);
  const auto walk = [&](bool file_ids) {
    return bench::Seconds([&] { support::Must(win::Walk(tree.path(), {.file_ids = file_ids})); });
  };
  const std::vector<double> best =
      bench::BestInTurns({[&] { return bench::Seconds([&] { bench::BareWalk(tree.path()); }); },
                          [&] { return walk(false); }, [&] { return walk(true); }},
                         kWalkRounds);
  bench::ReportRatio("walk 10,000 files", best[1], best[0], 1.3);
  bench::ReportRatio("the same, with their ids", best[2], best[0], 1.3);
}

// Readies the deletion of a freshly planted tree, walking it as its side's loop needs, and gives
// the deletion to be timed.
using Ready = std::function<std::function<void()>(const support::TempTree&, support::Names)>;

// Each run plants both trees anew and walks both, since a walk leaves the files quicker to open,
// and has the system write them out. The sides take turns at going first, as the first after the
// planting pays for more of the system's writing behind.
void MeasureDeletion(
    std::string_view name, const Ready& ours, const Ready& bare, double limit,
    const std::function<support::Names(const support::TempTree&)>& plant =
        [](const support::TempTree& tree) { return Plant(tree); }) {
  double seconds = 1e9, bare_seconds = 1e9;
  for (int run = 0; run < kDeletionRuns; ++run) {
    const support::TempTree our_tree, bare_tree;
    const std::function<void()> delete_ours = ours(our_tree, plant(our_tree));
    const std::function<void()> delete_bare = bare(bare_tree, plant(bare_tree));
    bench::Settle(our_tree.path());
    if (run % 2) bare_seconds = std::min(bare_seconds, bench::Seconds(delete_bare));
    seconds = std::min(seconds, bench::Seconds(delete_ours));
    if (run % 2 == 0) bare_seconds = std::min(bare_seconds, bench::Seconds(delete_bare));
  }
  bench::ReportRatio(name, seconds, bare_seconds, limit);
}

// Walked as the bare loops are, by FindFirstFileW.
template <class Delete>
Ready WalkedBare(Delete delete_file) {
  return [=](const support::TempTree& tree, support::Names paths) {
    bench::BareWalk(tree.path());
    return [=, paths = std::move(paths)] {
      Delete each = delete_file;
      for (const std::wstring& path : paths) each(path.c_str());
    };
  };
}

// Listed files as a cleaner deletes them, each through the handle that was checked to be the
// listed file's (win/listing.h).
std::function<void()> ListAndDelete(const support::TempTree& tree, const support::Names&) {
  std::vector<win::Listing> listed;
  const auto list = [&](const win::FileInfo& entry) {
    if (!entry.IsFolder()) listed.push_back(win::ListingOf(entry, tree.path().size() + 1));
    return win::Step::kContinue;
  };
  // Not into a twin: its files are not the tree's own.
  support::Must(win::Walk(tree.path(), {.on_entry = list, .file_ids = true}));
  std::erase_if(listed, [](const win::Listing& file) {
    return win::ParentFolder(file.path).ends_with(L'.');
  });
  return [listed = std::move(listed)] {
    win::ListedFiles files;
    for (const win::Listing& file : listed) support::Must(files.Delete(file, true).status);
  };
}

}  // namespace

void RunBenchmarks() {
  MeasureWalks();
  MeasureDeletion("remove 10,000 files",
                  WalkedBare([](const wchar_t* path) { support::Must(win::Remove(path).status); }),
                  WalkedBare(DeleteFileW), 1.5);
  MeasureDeletion("delete 10,000 listed files, to the same bare steps", ListAndDelete,
                  WalkedBare(bench::BareSafeDelete()), 1.15);
  MeasureDeletion("the same, each in a folder of its own", ListAndDelete,
                  WalkedBare(bench::BareSafeDelete()), 1.3,
                  [](const support::TempTree& tree) { return Plant(tree, 1); });
  MeasureDeletion("1,000 of them in one folder beside a twin of 10,000", ListAndDelete,
                  WalkedBare(bench::BareSafeDelete()), 1.3, PlantBesideATwin);
}
