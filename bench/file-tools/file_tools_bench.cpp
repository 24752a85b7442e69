#include <windows.h>

#include <wincrypt.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "apps/file-tools/engine/duplicates.h"
#include "apps/file-tools/engine/file_types.h"
#include "apps/file-tools/engine/result_table.h"
#include "apps/file-tools/engine/scan.h"
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "support/driver.h"
#include "support/files.h"
#include "ui/app.h"
#include "win/format.h"

namespace {

using namespace file_tools;

constexpr int kRuns = 5;
constexpr int kFolders = 2000;
constexpr int kEntriesInFolder = 100;
constexpr int kRows = 50'000;

// One entry in four is a picture, and they lie together in the folder "pictures".
void PlantEntries(const support::TempTree& tree) {
  std::mt19937 random(1);
  for (int i = 0; i < kFolders; ++i) {
    const bool pictures = i < kRows / kEntriesInFolder;
    const std::wstring folder =
        tree.Folder(win::Format(L"{}\\album {}", pictures ? L"pictures" : L"other", i));
    for (int k = 0; k < kEntriesInFolder; ++k) {
      const std::wstring path =
          win::Format(L"{}\\Photo {:x} {}.{}", folder, random(), k, pictures ? L"jpg" : L"dat");
      auto file = win::File::Open(path, win::File::Mode::kCreate);
      support::Must(file.status(), path);
      if (pictures) support::Must(file->Write(win::Bytes(random() % 200)));
    }
  }
}

std::wstring AllExtensions() {
  std::wstring text;
  for (const FileType& type : kFileTypes) text.append(type.extensions).push_back(L';');
  return text;
}

ResultTable Search(const std::wstring& folder, const std::wstring& text) {
  ResultTable table;
  ScanProgress progress;
  ui::Pump pump;
  const auto keep_going = [&] {
    if (pump.Poll()) table.Publish();
    return true;
  };
  Scan({Tool::kFilequery, SplitPatterns(text)}, progress,
       {[&](Finding file) { table.Add(std::move(file)); }, keep_going})
      .ScanLocation(folder);
  table.Publish();
  if (table.size() != kRows) throw std::runtime_error("the search has missed files");
  return table;
}

void BenchSearch(const support::TempTree& tree) {
  const support::App app(L"filequery", {tree.path()});
  const support::Window main = app.WaitWindow();
  main.Combo().Type(AllExtensions());
  const support::Window button = main.Find(L"Serach");
  const support::Window locations = main.Find(L"Locations");
  const auto in_window = [&](bool ticked) {
    locations.SetRowChecked(locations.RowCount() - 1, ticked);
    const double seconds = bench::Seconds([&] {
      button.Click();
      // Until the message box disables the window. Looking for the box itself keeps the Wine server
      // busy, which the walk needs too.
      while (IsWindowEnabled(main.hwnd())) Sleep(10);
    });
    app.AnswerMessage();
    return seconds;
  };
  // A search of no location shows what the click and the closing message box cost.
  const std::vector<double> best = bench::BestInTurns(
      {[&] { return bench::Seconds([&] { bench::BareWalk(tree.path()); }); },
       [&] { return bench::Seconds([&] { Search(tree.path(), AllExtensions()); }); },
       [&] { return in_window(false); }, [&] { return in_window(true); }},
      kRuns);
  const double bare = best[0];
  bench::ReportRatio("search 200,000 entries with 47 patterns", best[1], bare, 1.3);
  bench::ReportRatio("the same in filequery, less an empty search", best[3] - best[2], bare, 1.3);
  main.Find(L"Results").ClickHeading(2);
  bench::ReportLimit("filequery with 50,000 sorted rows", app.WorkingSetBytes() / 1e6, 100, "MB");
}

// Against the quickest way to find so many rows: a search in which every file is one.
void BenchSort(const support::TempTree& tree) {
  ResultTable found;
  const std::pair<Field, const char*> kFields[] = {{Field::kName, "name"},
                                                   {Field::kSize, "size"},
                                                   {Field::kFolder, "folder"},
                                                   {Field::kModified, "date"}};
  std::vector<std::function<double()>> timings = {
      [&] { return bench::Seconds([&] { found = Search(tree / L"pictures", L".jpg"); }); }};
  for (const auto& [field, name] : kFields) {
    timings.push_back([&, order = SortOrder{field, false}] {
      ResultTable table = found;
      return bench::Seconds([&] { table.Sort(order); });
    });
  }
  // The sorts need rows before the first turn.
  found = Search(tree / L"pictures", L".jpg");
  const std::vector<double> best = bench::BestInTurns(timings, kRuns);
  for (size_t i = 0; i < std::size(kFields); ++i) {
    bench::ReportRatio(std::string("sort 50,000 rows by ") + kFields[i].second, best[i + 1],
                       best[0], 0.1);
  }
}

void BareHash(const std::vector<std::wstring>& paths) {
  HCRYPTPROV provider = 0;
  CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT);
  win::Bytes buffer(kMebibyte);
  for (const std::wstring& path : paths) {
    const size_t size = *win::File::Open(path)->Read(buffer);
    HCRYPTHASH hash = 0;
    CryptCreateHash(provider, CALG_MD5, 0, 0, &hash);
    CryptHashData(hash, buffer.data(), size, 0);
    DWORD digest_size = 16;
    CryptGetHashParam(hash, HP_HASHVAL, buffer.data(), &digest_size, 0);
    CryptDestroyHash(hash);
  }
  CryptReleaseContext(provider, 0);
}

void BenchCompare() {
  constexpr int kFiles = 2000;
  const support::TempTree tree;
  std::vector<std::wstring> paths;
  for (int i = 0; i < kFiles; ++i) {
    const std::string tail = std::to_string(1000 + i / 2);
    paths.push_back(support::PlantSparseFile(tree / win::Format(L"{}\\{}.bin", i / 100, i),
                                             kMebibyte - tail.size()));
    support::Must(win::AppendToFile(paths.back(), win::AsBytes(tail)));
  }
  std::vector<Finding> candidates;
  ScanProgress progress;
  Scan({Tool::kTwinseeker, {L".bin"}}, progress,
       {[&](Finding file) { candidates.push_back(std::move(file)); }})
      .ScanLocation(tree.path());

  const auto compare = [&] {
    int groups = 0;
    ui::Pump pump;
    const auto keep_going = [&](size_t) {
      pump.Poll();
      return true;
    };
    KeepComparable(candidates);
    FindDuplicates(candidates, {[&](const std::vector<Finding>&) { ++groups; }, keep_going});
    if (groups != kFiles / 2) throw std::runtime_error("the compare has missed groups");
  };
  const std::vector<double> best =
      bench::BestInTurns({[&] { return bench::Seconds([&] { BareHash(paths); }); },
                          [&] { return bench::Seconds(compare); }},
                         3);
  bench::ReportRatio("compare 2,000 files of 1 MiB", best[1], best[0], 1.2);
}

}  // namespace

void RunBenchmarks() {
  BenchCompare();
  const support::TempTree tree;
  PlantEntries(tree);
  BenchSearch(tree);
  BenchSort(tree);
}
