#include "apps/launcher/start_up.h"

#include "apps/launcher/summary.h"
#include "apps/launcher/tools.h"
#include "common/shared_settings.h"
#include "common/system_texts.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/regional.h"

namespace launcher {
namespace {

using namespace common::settings;

constexpr DWORD kDisplayReportMs = 10'000;
constexpr int kMonday = 1;

// Without the task's file the first run is tried again at the next start.
void FirstRun(LogonTask& logon_task) {
  if (!logon_task.RunTime()) return;
  StartTool(kExplorerVerbs);
  StartTool(kFirstMonitor);
  kFirstRunDone.Write(L"1");
  kScheduleDay.Write(win::WeekdayName(kMonday));
  kScheduleTime.Write(L"1700");
}

}  // namespace

void EnsureDisplayReport() {
  if (common::PathExists(win::InProgramFolder(kDisplayReport))) return;
  if (const auto probe = win::StartProgram(win::InProgramFolder(L"screenprobe.exe"))) {
    probe->Wait(kDisplayReportMs);
  }
}

void StartCompanions(LogonTask& logon_task) {
  if (kCheckForUpdates.Is(L"1")) StartTool(kUpdate);
  if (kFirstRunDone.Is(L"0")) FirstRun(logon_task);
  StartTool(kBoosterCount);
}

}  // namespace launcher
