#include "bench/support/bench.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "support/driver.h"
#include "support/files.h"
#include "win/file.h"
#include "win/find_data.h"
#include "win/launch.h"

namespace bench {

double Seconds(const std::function<void()>& work, int runs) {
  using Clock = std::chrono::steady_clock;
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

std::vector<double> BestInTurns(const std::vector<std::function<double()>>& timings, int rounds) {
  std::vector<double> best(timings.size(), std::numeric_limits<double>::max());
  for (int round = 0; round < rounds; ++round) {
    for (size_t turn = 0; turn < timings.size(); ++turn) {
      const size_t timing = (round + turn) % timings.size();
      best[timing] = std::min(best[timing], timings[timing]());
    }
  }
  return best;
}

void Settle(std::wstring_view folder) {
  const std::wstring path = std::wstring(folder) + L"\\settle";
  const win::Result<win::File> file = win::File::Open(path, win::File::Mode::kCreate);
  support::Must(file.status());
  support::Must(win::Status::Of(FlushFileBuffers(file->get())), L"a flush");
  // A folder changed a moment ago may show the same time for a change to come, so a remover lists
  // it again while it acts; a user's tree, scanned seconds before, is not changed that late.
  Sleep(static_cast<DWORD>(2 * win::kRecentChangeTicks / 10'000));
}

int GdiObjectCount() {
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
    return static_cast<int>(count);
  }
  // Wine always answers 0, but it takes a bare table index for a handle.
  int count = 0;
  for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  // The stock objects alone are some: a count of none could see no leak either.
  if (count == 0) std::abort();
  return count;
}

double SecondsToWindow(std::wstring_view program, int runs) {
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < runs; ++run) {
    std::optional<support::App> app;
    best = std::min(best, Seconds([&] { app.emplace(program).WaitWindow(); }));
  }
  return best;
}

double NotepadSeconds(int runs) {
  return SecondsToWindow(win::WindowsProgram(L"notepad.exe"), runs);
}

void ReportRatio(std::string_view name, double seconds, double bare_seconds, double target) {
  const double ratio = seconds / bare_seconds;
  std::printf("%-58s %8.2f x   at most %6.2f  %-6s (%.4g s, bare %.4g s)\n",
              std::string(name).c_str(), ratio, target, ratio <= target ? "met" : "MISSED", seconds,
              bare_seconds);
  std::fflush(stdout);
}

void ReportFigure(std::string_view name, double value, std::string_view unit) {
  std::printf("%-58s %8.2f %s\n", std::string(name).c_str(), value, std::string(unit).c_str());
  std::fflush(stdout);
}

void ReportLimit(std::string_view name, double value, double limit, std::string_view unit) {
  std::printf("%-58s %8.2f %-3s at most %6.2f  %s\n", std::string(name).c_str(), value,
              std::string(unit).c_str(), limit, value <= limit ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace bench
