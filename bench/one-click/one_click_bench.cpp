// The whole one-click scan against its four cleaners started together without it, and what its
// processes cost while they wait.
#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "bench/support/bench.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "win/format.h"
#include "win/handle.h"
#include "win/text.h"

namespace {

namespace one_click = common::one_click;
using one_click::Channel;

// Five programs start at once in the whole scan, so a busy moment of the machine costs it more than
// a cleaner alone; with fewer runs a side, one or two such moments could decide the figure.
constexpr int kRuns = 5;
constexpr int kFiles = 10'000;
constexpr int kKeys = 20'000;
constexpr DWORD kIdleMs = 5000;
// In the order in which the one-click scan starts them.
constexpr const Channel* kChannels[] = {&one_click::kRegistry, &one_click::kPrivacy,
                                        &one_click::kJunk, &one_click::kShortcuts};

bool HasReported(const Channel* channel) {
  if (channel->current) return channel->IsDone();
  return one_click::kPrivacyCount.Read(one_click::kCollecting) != one_click::kCollecting;
}

void WaitForReports(std::span<const Channel* const> channels) {
  for (const Channel* channel : channels) {
    support::WaitUntil([&] { return HasReported(channel); }, "a cleaner has reported");
  }
}

// From starting the cleaners, with no coordinator, until the last has reported.
double CleanersSeconds(std::span<const Channel* const> channels) {
  const win::ScopeExit stop(one_click::StopRun);
  std::vector<support::App> apps;
  return bench::Seconds([&] {
    for (const Channel* channel : channels) apps.emplace_back(channel->program);
    WaitForReports(channels);
  });
}

// Sends no message, and so times the program and not the driver's search of its window.
bool OffersFix(const support::App& app) {
  const auto has_summary = [](const support::Window& window) {
    const HWND summary = FindWindowExW(window.hwnd(), nullptr, nullptr, L"Summary");
    const wchar_t* caption = common::TextOf(common::Text::FixNow).c_str();
    return summary && IsWindowVisible(FindWindowExW(summary, nullptr, nullptr, caption));
  };
  return std::ranges::any_of(app.Windows(), has_summary);
}

void WaitForResults(const support::App& app) {
  WaitForReports(kChannels);
  support::WaitUntil([&] { return OffersFix(app); }, "Fix Now is offered");
}

double OneClickSeconds() {
  const win::ScopeExit stop(one_click::StopRun);
  std::optional<support::App> app;
  return bench::Seconds([&] { WaitForResults(app.emplace(L"quickaudit.exe")); });
}

void MeasureWaiting() {
  std::vector<std::pair<std::wstring_view, support::App>> apps;
  WaitForResults(apps.emplace_back(L"quickaudit.exe", L"quickaudit.exe").second);
  for (const Channel* channel : kChannels) {
    apps.emplace_back(channel->program, support::App::Attach(channel->program));
  }
  // It answers only when its alert has sounded.
  apps.front().second.WaitWindow().Find(common::Text::ScanDonePressFixNow);
  std::vector<double> before;
  for (const auto& [name, app] : apps) before.push_back(app.CpuSeconds());
  const double seconds = bench::Seconds([] { Sleep(kIdleMs); });
  for (size_t i = 0; i < apps.size(); ++i) {
    const auto& [name, app] = apps[i];
    bench::ReportLimit(win::ToUtf8(name) + " while the results wait",
                       100 * (app.CpuSeconds() - before[i]) / seconds, 5, "% of a core");
  }
}

// Each figure is the best of its runs. They take turns, so that all meet the same load. Under Wine
// the four cleaners queue at one server, and run together they take longer than the slowest one
// alone, which no coordinator can make up for; so the scan is held against the same four started
// at once without it, and the slowest cleaner alone is shown beside.
void MeasureScan(const std::string& machine) {
  constexpr double kNever = 1e9;
  std::vector<double> alone(std::size(kChannels), kNever);
  double together = kNever, whole = kNever;
  for (int run = 0; run < kRuns; ++run) {
    for (size_t i = 0; i < alone.size(); ++i) {
      alone[i] = std::min(alone[i], CleanersSeconds({&kChannels[i], 1}));
    }
    // Neither of the two that are compared always follows the other.
    if (run % 2) together = std::min(together, CleanersSeconds(kChannels));
    whole = std::min(whole, OneClickSeconds());
    if (run % 2 == 0) together = std::min(together, CleanersSeconds(kChannels));
  }
  const double slowest = std::ranges::max(alone);
  bench::ReportRatio("one-click scan of " + machine + " / its four cleaners alone", whole, together,
                     1.3);
  std::printf("  against the slowest cleaner alone: %.2f x; the four cleaners alone: %.2f x\n",
              whole / slowest, together / slowest);
  std::fflush(stdout);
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
