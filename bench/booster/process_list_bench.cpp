// A refresh of the high-memory list against a bare snapshot with one memory query a process.

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <vector>

#include "apps/booster/processes/high_memory_list.h"
#include "bench/support/bench.h"
#include "win/launch.h"

namespace {

constexpr int kProcesses = 40;
constexpr int kHogs = 4;
constexpr int kRounds = 10;
constexpr int kRunsInTurn = 5;

void BareScan() {
  const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{sizeof entry};
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    const win::UniqueHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    PROCESS_MEMORY_COUNTERS memory;
    GetProcessMemoryInfo(process.get(), &memory, sizeof memory);
  }
}

}  // namespace

void RunBenchmarks() {
  std::vector<win::Process> processes;
  processes.reserve(kProcesses);
  for (int i = 0; i < kProcesses; ++i) {
    processes.push_back(*win::StartProgram(L"C:\\Tests\\memory_hog.exe",
                                           {.arguments = {i < kHogs ? L"120" : L"1"}}));
  }
  booster::HighMemoryList list(L"C:\\Suite\\Auto_Terminate_Files.atf");
  for (list.Refresh(); list.rows().size() < kHogs; list.Refresh()) Sleep(50);

  const std::vector<double> best =
      bench::BestInTurns({[] { return bench::Seconds(BareScan, kRunsInTurn); },
                          [&] { return bench::Seconds([&] { list.Refresh(); }, kRunsInTurn); }},
                         kRounds);
  bench::ReportRatio("playlift: refresh the process list", best[1], best[0], 2.0);
  for (const win::Process& process : processes) process.Terminate().Ignore();
}
