#include <vector>

#include "bench/support/bench.h"
#include "common/shared_settings.h"
#include "support/driver.h"

void RunBenchmarks() {
  constexpr DWORD kIdleMs = 10'000;
  constexpr DWORD kFadeMs = 1000;
  constexpr double kMegabyte = 1 << 20;
  common::settings::kFirstRunDone.Write(L"1");
  // The update check is a program of its own.
  common::settings::kCheckForUpdates.Write(L"0");

  const std::vector<double> best =
      bench::BestInTurns({[] { return bench::NotepadSeconds(1); },
                          [] { return bench::SecondsToWindow(L"hubdeck", 1); }},
                         9);
  bench::ReportRatio("hubdeck: window up, against Notepad", best[1], best[0], 1.5);

  const support::App app(L"hubdeck");
  const support::Window window = app.WaitWindow();
  support::WaitUntil([&] { return !window.Has(common::Text::PleaseWaitDots); }, "the ring is full");
  // A picture button looks ten times a second whether the pointer is still on it.
  const RECT button = window.Find(L"one-click centre").Bounds();
  const auto report_idle = [&](const char* what, int pointer_x, int pointer_y) {
    SetCursorPos(pointer_x, pointer_y);
    Sleep(kFadeMs);
    const double before = app.CpuSeconds();
    Sleep(kIdleMs);
    bench::ReportLimit(what, 100 * (app.CpuSeconds() - before) / (kIdleMs / 1000.0), 1, "%");
  };
  report_idle("hubdeck: idle under the pointer, of one core", (button.left + button.right) / 2,
              (button.top + button.bottom) / 2);
  report_idle("hubdeck: idle, of one core", 0, 0);
  bench::ReportLimit("hubdeck: working set", app.WorkingSetBytes() / kMegabyte, 64, "MB");
}
