// The whole one-click scan against its slowest cleaner, and what its processes cost while they
// wait.
#include <algorithm>
#include <vector>

#include "bench/support/bench.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "win/format.h"
#include "win/text.h"

namespace {

namespace one_click = common::one_click;
using one_click::Channel;

constexpr int kRuns = 2;
constexpr int kFiles = 10'000;
constexpr int kKeys = 20'000;
constexpr DWORD kIdleMs = 5000;
constexpr const Channel* kChannels[] = {&one_click::kRegistry, &one_click::kJunk,
                                        &one_click::kShortcuts, &one_click::kPrivacy};

bool HasReported(const Channel* channel) {
  if (channel->current) return channel->IsDone();
  return one_click::kPrivacyCount.Read(one_click::kCollecting) != one_click::kCollecting;
}

void WaitForReport(const Channel* channel) {
  support::WaitUntil([&] { return HasReported(channel); }, "a cleaner has reported");
}

// From starting `program` until it has finished, at best of a few runs.
double ScanSeconds(std::wstring_view program,
                   const std::function<void(const support::App&)>& wait_until_finished) {
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    std::optional<support::App> app;
    best = std::min(best, bench::Seconds([&] { wait_until_finished(app.emplace(program)); }));
    app.reset();
    one_click::StopRun();
  }
  return best;
}

// Searching the window would slow it down, so that waits until the cleaners are through.
void WaitForResults(const support::App& app) {
  for (const Channel* channel : kChannels) WaitForReport(channel);
  app.WaitWindow().Find(common::Text::ScanDonePressFixNow);
}

void MeasureWaiting() {
  std::vector<std::pair<std::wstring_view, support::App>> apps;
  WaitForResults(apps.emplace_back(L"quickaudit.exe", L"quickaudit.exe").second);
  for (const Channel* channel : kChannels) {
    apps.emplace_back(channel->program, support::App::Attach(channel->program));
  }
  std::vector<double> before;
  for (const auto& [name, app] : apps) before.push_back(app.CpuSeconds());
  const double seconds = bench::Seconds([] { Sleep(kIdleMs); });
  for (size_t i = 0; i < apps.size(); ++i) {
    const auto& [name, app] = apps[i];
    bench::ReportLimit(win::ToUtf8(name) + " while the results wait",
                       100 * (app.CpuSeconds() - before[i]) / seconds, 5, "% of a core");
  }
}

void MeasureScan(const std::string& machine) {
  double slowest = 0;
  for (const Channel* channel : kChannels) {
    const auto wait = [&](const support::App&) { WaitForReport(channel); };
    slowest = std::max(slowest, ScanSeconds(channel->program, wait));
  }
  bench::ReportRatio("one-click scan of " + machine + " / slowest cleaner",
                     ScanSeconds(L"quickaudit.exe", WaitForResults), slowest, 1.3);
}

}  // namespace

void RunBenchmarks() {
  // Here the time goes mostly into starting five programs.
  MeasureScan("an empty PC");

  const support::ExtraDrive drive;
  for (int i = 0; i < kFiles; ++i) {
    support::PlantFile(drive / win::Format(L"{}\\{}.{}", i / 50, i, i % 10 ? L"doc" : L"tmp"));
  }
  const support::ScratchKey software({HKEY_CURRENT_USER, L"Software\\Installed"});
  for (int i = 0; i < kKeys; ++i) {
    software.Write(win::Format(L"{}\\{}", i / 100, i), L"Path",
                   i % 100 ? L"C:\\Suite\\hivemend.exe" : L"C:\\Gone\\program.exe");
  }
  MeasureScan("a used PC");
  MeasureWaiting();
}
