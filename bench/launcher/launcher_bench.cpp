#include "bench/support/bench.h"
#include "common/shared_settings.h"
#include "support/driver.h"

void RunBenchmarks() {
  constexpr DWORD kIdleMs = 10'000;
  constexpr double kMegabyte = 1 << 20;
  common::settings::kFirstRunDone.Write(L"1");
  // The update check is a program of its own.
  common::settings::kCheckForUpdates.Write(L"0");

  const double notepad = bench::NotepadSeconds(9);
  bench::ReportRatio("hubdeck: window up, against Notepad", bench::SecondsToWindow(L"hubdeck", 9),
                     notepad, 1.5);

  const support::App app(L"hubdeck");
  const support::Window window = app.WaitWindow();
  support::WaitUntil([&] { return !window.Has(common::Text::PleaseWaitDots); }, "the ring is full");
  const double before = app.CpuSeconds();
  Sleep(kIdleMs);
  bench::ReportLimit("hubdeck: idle, of one core",
                     100 * (app.CpuSeconds() - before) / (kIdleMs / 1000.0), 1, "%");
  bench::ReportLimit("hubdeck: working set", app.WorkingSetBytes() / kMegabyte, 64, "MB");
}
