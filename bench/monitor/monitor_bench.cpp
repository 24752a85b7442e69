// What the start-up monitor costs on a machine with many entries, when nothing changes.
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "apps/monitor/engine/browser_watch.h"
#include "apps/monitor/engine/settings.h"
#include "apps/monitor/engine/startup_watch.h"
#include "apps/monitor/engine/weekly_scan.h"
#include "bench/support/bench.h"
#include "common/list_file.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/sandbox.h"
#include "win/format.h"
#include "win/path.h"
#include "win/regional.h"

namespace {

using namespace monitor;

// A process's times move in steps of 10 ms, which over 30 s would be a third of the limit. A whole
// minute also holds the full checks and the second reading of the shortcuts in their due share.
constexpr int kIdleSeconds = 60;
constexpr int kChecks = 1000;

void PlantEntries() {
  constexpr Place kKeys[] = {Place::kUserKey, Place::kMachineKey64, Place::kMachineKey32};
  const auto program = [](int i) {
    return win::Format(LR"(C:\Program Files\Maker\tool{}.exe)", i);
  };
  for (int i = 0; i < 60; ++i) {
    support::Must(WriteEntry({kKeys[i % 3], win::Format(L"Tool {}", i), program(i) + L" /tray"}));
  }
  for (int i = 0; i < 15; ++i) {
    support::PlantShortcut(win::Format(L"{}\\Link {}.lnk", StartupFolder(), i), program(i));
  }
  constexpr int kBlocked = 200;
  std::vector<std::wstring> blocked;
  blocked.reserve(kBlocked);
  for (int i = 0; i < kBlocked; ++i) {
    blocked.push_back(win::Format(L"HKCU,Pest {},{}", i, program(i)));
  }
  support::Must(
      common::SaveListFile(win::JoinPath(support::kSuiteFolder, kBlockListFile), blocked));
}

// Wine's GetProcessHandleCount always answers 0, so each possible handle is tried.
int HandleCount(HANDLE process) {
  int count = 0;
  for (UINT_PTR value = 4; value < 4 * 4096; value += 4) {
    win::UniqueHandle copy;
    count += DuplicateHandle(process, reinterpret_cast<HANDLE>(value), GetCurrentProcess(),
                             copy.put(), 0, FALSE, DUPLICATE_SAME_ACCESS) != FALSE;
  }
  return count;
}

void MeasureTheProgram() {
  kFirstScanStarted.Write(L"1");
  const support::App app(L"bootwarden");
  support::WaitUntil([] { return kBrowserSnapshotDue.Is(L"no"); }, "the monitor runs");
  // The first snapshot makes the key of the copies, whose watch then moves onto it.
  Sleep(2000);
  const auto process = win::Process::Open(app.process().id(), PROCESS_DUP_HANDLE);
  const int handles = HandleCount(process->get());
  if (handles == 0) std::abort();
  const double before = app.CpuSeconds();
  Sleep(kIdleSeconds * 1000);
  bench::ReportLimit("bootwarden idle: share of a core",
                     (app.CpuSeconds() - before) / kIdleSeconds * 100, 0.1, "%");
  bench::ReportLimit("bootwarden idle: working set", app.WorkingSetBytes() / 1048576.0, 48, "MB");
  // A count taken in the middle of a check would include the key that it has open.
  int grown = HandleCount(process->get()) - handles;
  for (int retry = 0; retry < 3 && grown > 0; ++retry)
    grown = HandleCount(process->get()) - handles;
  bench::ReportLimit("bootwarden idle: handles gained", grown, 0, "");
}

void MeasureTheChecks() {
  StartupWatch watch(support::kSuiteFolder);
  BrowserWatch browser;
  WeeklyScan weekly_scan;
  const auto check = [&] {
    if (!watch.CheckForChanges()->pending.empty()) std::abort();
    browser.Check([](const BrowserChange&) { std::abort(); });
    if (weekly_scan.Claim(win::Now())) std::abort();
  };
  check();
  const int handles = HandleCount(GetCurrentProcess());
  for (int i = 0; i < kChecks; ++i) check();
  bench::ReportLimit("handles gained in 1,000 checks", HandleCount(GetCurrentProcess()) - handles,
                     0, "");
}

}  // namespace

void RunBenchmarks() {
  PlantEntries();
  MeasureTheProgram();
  MeasureTheChecks();
}
