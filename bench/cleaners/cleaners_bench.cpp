// The cleaners, as real programs, on a drive of 200,000 files of which one in twenty is junk.
#include <windows.h>

#include <algorithm>

#include "bench/support/bare_delete.h"
#include "bench/support/bare_walk.h"
#include "bench/support/bench.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/format.h"

namespace {

using common::Text;

constexpr int kFolders = 2000;
constexpr int kFilesInFolder = 100;
constexpr int kJunkEvery = 20;
constexpr int kRuns = 3;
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
  for (int run = 0; run < kRuns; ++run) {
    cost.bare_seconds = std::min(cost.bare_seconds, bench::Seconds([] { bench::BareWalk(L"D:"); }));
    const Cleaner cleaner(L"junkwipe");
    cleaner.window.Find(Text::CleanerNext).Click();
    cleaner.window.Find(Text::LogFile);
    cost.seconds = std::min(cost.seconds, cleaner.Seconds(Text::StartScan, Text::NewScan));
    cost.megabytes = static_cast<double>(cleaner.app.WorkingSetBytes()) / (1 << 20);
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

// Each file is opened, checked to be the one listed and deleted through that handle. Under Wine
// that takes five calls to its server (the open, the handle's file for the identity, where the
// handle says that the file lies, the mark, the close) where DeleteFileW takes two, and the bare
// loop of those steps alone takes 2.1 to 2.2 times DeleteFileW here. So the remover is held to
// that bare loop, and to DeleteFileW only within those steps' cost and the same 1.15 beyond it.
void MeasureRemoval() {
  namespace one_click = common::one_click;
  constexpr int kRemovalRuns = 3;
  support::PlantFile(L"C:\\Suite\\exp.ini", "C:\\");
  double seconds = 1e9, safe = 1e9, plain = 1e9;
  for (int run = 0; run < kRemovalRuns; ++run) {
    if (run > 0) ForFiles(0, kFolders, true, Create);
    one_click::kJunkCurrent.Remove();
    const support::App app(L"junkwipe-quiet");
    support::WaitUntil([] { return one_click::kJunk.IsDone(); }, "the scan is done");
    one_click::kJunk.SendFix();
    support::WaitUntil([] { return !one_click::kJunk.IsFixUnread(); }, "the removal has begun");
    seconds = std::min(seconds, bench::Seconds([&] { app.WaitExit(); }));

    // The cleaner's scan has just walked its files, which leaves them quicker to open; the bare
    // loops' files are walked too.
    ForFiles(0, kFolders, true, Create);
    bench::BareWalk(L"D:");
    safe = std::min(safe,
                    bench::Seconds([] { ForFiles(0, kFolders, true, bench::BareSafeDelete()); }));
    ForFiles(0, kFolders, true, Create);
    bench::BareWalk(L"D:");
    plain = std::min(plain, bench::Seconds([] { ForFiles(0, kFolders, true, DeleteFileW); }));
  }
  bench::ReportRatio("junkwipe-quiet: remove 10,000 files", seconds, safe, 1.15);
  bench::ReportRatio("the same, to DeleteFileW (5 server calls to 2)", seconds, plain, 2.6);
}

}  // namespace

void RunBenchmarks() {
  const support::ExtraDrive drive(L'D');
  ForFiles(0, kFolders / 2, false, Create);
  const ScanCost half = MeasureScan();
  ForFiles(kFolders / 2, kFolders, false, Create);
  const ScanCost whole = MeasureScan();
  bench::ReportRatio("junkwipe: scan 200,000 files", whole.seconds, whole.bare_seconds, 1.3);
  bench::ReportRatio("junkwipe: twice the files", whole.seconds, half.seconds, 2.2);
  // How much of that growth the system's own listing has, measured beside it.
  bench::ReportRatio("bare walk: twice the files", whole.bare_seconds, half.bare_seconds, 2.2);
  bench::ReportLimit("junkwipe: working set", whole.megabytes, 100, "MB");
  MeasureShortcutPause();
  MeasureStop();
  MeasureRemoval();
}
