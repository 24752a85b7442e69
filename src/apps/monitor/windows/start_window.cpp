/*
 * Checks the running programs against a list of hashes, with a spinner turning, and then hands
 * over to the monitor. A short delay lets the window appear before the check starts. Closing it,
 * by the user or at the end of the check, starts the monitor and then looks at the free space.
 */
#include "apps/monitor/windows/start_window.h"

#include <optional>
#include <string>
#include <utility>

#include "apps/monitor/engine/disk_space.h"
#include "apps/monitor/engine/process_check.h"
#include "apps/monitor/engine/settings.h"
#include "apps/monitor/windows/notices.h"
#include "common/suite.h"
#include "ui/app.h"
#include "win/path.h"

namespace monitor {

StartWindow::StartWindow(std::function<void()> start_monitor)
    : Form({.caption = common::kSuiteName,
            .size = {6495, 3240},
            .border = ui::Border::kNone,
            .back = RGB(240, 240, 240),
            .opacity = 240,
            .in_taskbar = false}) {
  MoveToCorner(*this, {300, 200});
  skip_.Click = [this] { Close(IDCANCEL); };
  spin_timer_.Tick = [this] { Spin(); };
  delay_.Tick = [this] {
    // Must come first: CheckProcesses handles messages while it works, and another tick would
    // start a second check inside it.
    delay_.Stop();
    spin_timer_.Start();
    CheckProcesses();
  };
  Closed = [start_monitor = std::move(start_monitor)] {
    start_monitor();
    if (!kCheckFreeSpace.Is(L"yes")) return;
    if (const auto size = LowDiskSize(win::QueryDriveSpace(L"c:\\"))) OpenLowDiskNotice(*size);
  };
}

// Runs to its end even when the window is closed meanwhile.
void StartWindow::CheckProcesses() {
  constexpr DWORD kPauseMs = 10;
  HashList harmful(win::InProgramFolder(kHashListFile));
  ui::Pump pump;
  // Called during the hashing, it keeps the window alive and stops the work when the program
  // quits.
  const auto keep_going = [&] {
    pump.Poll();
    return !ui::Quitting();
  };
  for (const std::wstring& program : ProcessPathList()) {
    status_.SetText(program);
    // Each match gets its own notice, so two matches show two, one after the other.
    for (size_t left = harmful.Matches(program, keep_going); left > 0; --left) {
      ShowMalwareNotice(program);
    }
    ui::Delay(kPauseMs);
    if (ui::Quitting()) return;
  }
  status_.SetText(Text::Done);
  Close();
  if (kFirstScanStarted.Is(L"0")) {
    common::StartTool(L"quickaudit.exe", L"tot");
    kFirstScanStarted.Write(L"1");
  }
}

// The steps turn the arc to 54, 108 and so on up to 7 x 54 = 378 degrees, then start over at 54.
// At 40 ms a step, a round takes 280 ms.
void StartWindow::Spin() {
  constexpr int kSteps = 7;
  constexpr int kDegreesPerStep = 54;
  spinner_.SetRotation((spinner_step_ + 1) * kDegreesPerStep);
  spinner_step_ = (spinner_step_ + 1) % kSteps;
}

}  // namespace monitor
