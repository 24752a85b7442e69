// The cleaners, as real programs, on a drive of 200,000 files of which one in twenty is junk.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "bench/support/bare_delete.h"
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/seams.h"
#include "win/format.h"

namespace {

using common::Text;

constexpr int kFolders = 2000;
constexpr int kFilesInFolder = 100;
constexpr int kJunkEvery = 20;
constexpr int kRuns = 4;
constexpr DWORD kWellUnderWayMs = 300;

// Calls `act` for all files of these folders, or only for their junk.
template <class Act>
void ForFiles(int first, int end, bool junk_only, Act&& act) {
  for (int folder = first; folder < end; ++folder) {
    const std::wstring path = win::Format(L"D:\\Group {}\\Folder {}", folder / 50, folder);
    if (!junk_only) support::Must(win::CreateFolders(path));
    for (int i = 0; i < kFilesInFolder; i += junk_only ? kJunkEvery : 1) {
      act(win::Format(L"{}\\Document {}.{}", path, i, i % kJunkEvery ? L"docx" : L"tmp").c_str());
    }
  }
}

void Create(const wchar_t* path) {
  support::Must(win::File::Open(path, win::File::Mode::kCreate).status());
}

// A program at its drive panel, with only D: ticked. Each of the driver's own steps would wait for
// a turn of the scan's message pump, so buttons are read and pressed without it.
struct Cleaner {
  explicit Cleaner(const wchar_t* program) : app(program), window(app.WaitWindow()) {
    window.ListView().SetRowChecked(0, false);
    window.ListView().SetRowChecked(1, true);
  }

  HWND WaitButton(Text caption) const {
    HWND button = nullptr;
    support::WaitUntil([&] { return (button = ButtonIn(window.hwnd(), caption)); }, "a button");
    return button;
  }
  void Press(Text caption) const { PostMessageW(WaitButton(caption), BM_CLICK, 0, 0); }
  // From pressing one button until the other shows.
  double Seconds(Text pressed, Text answer) const {
    WaitButton(pressed);
    return bench::Seconds([&] {
      Press(pressed);
      WaitButton(answer);
    });
  }

  static HWND ButtonIn(HWND parent, Text caption) {
    for (HWND page = GetWindow(parent, GW_CHILD); page; page = GetWindow(page, GW_HWNDNEXT)) {
      const HWND button = FindWindowExW(page, nullptr, nullptr, TextOf(caption).c_str());
      // "Next" hides the scan page before its button says that the scan has stopped.
      if (button && (IsWindowVisible(button) || caption == Text::NewScan)) return button;
    }
    return nullptr;
  }

  support::App app;
  support::Window window;
};

struct ScanCost {
  double seconds = 1e9;
  double bare_seconds = 1e9;
  double megabytes = 0;
};

ScanCost MeasureScan() {
  ScanCost cost;
  const auto bare = [&] {
    cost.bare_seconds = std::min(cost.bare_seconds, bench::Seconds([] { bench::BareWalk(L"D:"); }));
  };
  // The sides take turns at going first, so that neither always finds the folders just walked by
  // the other.
  for (int run = 0; run < kRuns; ++run) {
    if (run % 2 == 0) bare();
    const Cleaner cleaner(L"junkwipe");
    cleaner.window.Find(Text::CleanerNext).Click();
    cleaner.window.Find(Text::LogFile);
    cost.seconds = std::min(cost.seconds, cleaner.Seconds(Text::StartScan, Text::NewScan));
    cost.megabytes = static_cast<double>(cleaner.app.WorkingSetBytes()) / (1 << 20);
    if (run % 2) bare();
  }
  return cost;
}

void MeasureStop() {
  const Cleaner cleaner(L"junkwipe");
  cleaner.Press(Text::CleanerNext);
  cleaner.Press(Text::StartScan);
  cleaner.WaitButton(Text::Pause);
  Sleep(kWellUnderWayMs);
  bench::ReportLimit("junkwipe: Pause acts", cleaner.Seconds(Text::Pause, Text::Resume) * 1000, 200,
                     "ms");
  bench::ReportLimit("junkwipe: a held scan stops",
                     cleaner.Seconds(Text::CleanerNext, Text::NewScan) * 1000, 200, "ms");
}

void MeasureShortcutPause() {
  const Cleaner cleaner(L"linkmender");
  cleaner.Press(Text::CleanerNext);
  cleaner.WaitButton(Text::Pause);
  Sleep(kWellUnderWayMs);
  bench::ReportLimit("linkmender: Pause acts", cleaner.Seconds(Text::Pause, Text::Resume) * 1000,
                     200, "ms");
}

// Each file is opened in its folder, held once for its files, checked to be the one listed and
// deleted through that handle. Under Wine that takes eight calls to its server (the open, the
// handle's file for the identity, where the handle says that the file lies, the mark, then the
// open of the path's folder, its file for the number, and both closes) where DeleteFileW takes
// two, and the guard against a twin on the way looks at the drive's root by its path and reads
// the times of the folders held on the way. So the remover is held to the bare loop of those
// steps; its ratios to the loop without the guard and to DeleteFileW are only shown, since the
// latter moves with the machine's load by more than any limit could allow.
// The fix is timed by the cleaner itself, from taking the order to publishing its outcome, as the
// process's start and end are no part of the removal and vary by more than the removal does.
void MeasureRemoval() {
  namespace one_click = common::one_click;
  constexpr int kRemovalRuns = 5;
  constexpr int kJunkFiles = kFolders * kFilesInFolder / kJunkEvery;
  constexpr double kLimit = 1.15;
  const support::Seams seams;
  support::PlantFile(L"C:\\Suite\\exp.ini", "C:\\");
  // Every loop's files are made anew and walked just before it: the cleaner's scan has walked its
  // own, which leaves them quicker to open.
  const auto plant = [] {
    ForFiles(0, kFolders, true, Create);
    bench::BareWalk(L"D:");
    bench::Settle(L"D:");
  };
  double safe = 1e9, unguarded = 1e9, plain = 1e9;
  const auto bare_loops = [&] {
    plant();
    safe = std::min(safe,
                    bench::Seconds([] { ForFiles(0, kFolders, true, bench::BareSafeDelete()); }));
    plant();
    unguarded =
        std::min(unguarded,
                 bench::Seconds([] { ForFiles(0, kFolders, true, bench::BareSafeDelete(false)); }));
    plant();
    plain = std::min(plain, bench::Seconds([] { ForFiles(0, kFolders, true, DeleteFileW); }));
  };
  // Those of the drive's own planting are older than those of any later run.
  ForFiles(0, kFolders, true, DeleteFileW);
  for (int run = 0; run < kRemovalRuns; ++run) {
    // Neither side always goes first after the other's writing behind.
    if (run % 2) bare_loops();
    ForFiles(0, kFolders, true, Create);
    one_click::kJunkCurrent.Remove();
    const support::App app(L"junkwipe-quiet");
    support::WaitUntil([] { return one_click::kJunk.IsDone(); }, "the scan is done");
    bench::Settle(L"D:");
    one_click::kJunk.SendFix();
    // Without polling, which would take turns of the system's server from the cleaner.
    if (!app.process().Wait(support::kPatienceMs)) {
      support::Must(win::Status(ERROR_TIMEOUT), L"the end of the fix");
    }
    const std::optional<one_click::FixOutcome> outcome = one_click::kJunk.ReadOutcome();
    if (!outcome || outcome->removed != kJunkFiles || !outcome->IsWhole()) {
      support::Must(win::Status(ERROR_CANCELLED), L"the removal of every junk file");
    }
    if (run % 2 == 0) bare_loops();
  }
  const std::vector<double> fixes = seams.FixSeconds();
  if (fixes.size() != kRemovalRuns) support::Must(win::Status(ERROR_NOT_FOUND), L"the fix times");
  const double seconds = std::ranges::min(fixes);
  bench::ReportRatio("junkwipe-quiet: remove 10,000 files, to the bare checked steps", seconds,
                     safe, kLimit);
  bench::ReportFigure("the same, to those steps without the guard against twins",
                      seconds / unguarded, "x");
  bench::ReportFigure("the same, to DeleteFileW (8 server calls to 2)", seconds / plain, "x");
}

}  // namespace

void RunBenchmarks() {
  const support::ExtraDrive drive(L'D');
  ForFiles(0, kFolders / 2, false, Create);
  const ScanCost half = MeasureScan();
  ForFiles(kFolders / 2, kFolders, false, Create);
  const ScanCost whole = MeasureScan();
  bench::ReportRatio("junkwipe: scan 200,000 files", whole.seconds, whole.bare_seconds, 1.3);
  // Twice the files can cost the system's own listing more than twice the time, and by how much
  // more moves from run to run: the scan may grow as much as the bare walk in the same run, and a
  // tenth more.
  const double bare_growth = whole.bare_seconds / half.bare_seconds;
  bench::ReportFigure("bare walk: twice the files", bare_growth, "x");
  bench::ReportRatio("junkwipe: twice the files (1.1 x the bare walk's growth)", whole.seconds,
                     half.seconds, 1.1 * bare_growth);
  bench::ReportLimit("junkwipe: working set", whole.megabytes, 100, "MB");
  MeasureShortcutPause();
  MeasureStop();
  MeasureRemoval();
}
