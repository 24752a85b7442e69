#include <windows.h>

#include "apps/monitor/windows/resident.h"
#include "apps/monitor/windows/start_window.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/process.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  monitor::Resident resident;
  ui::Open<monitor::StartWindow>([&] { resident.Start(); });
  return ui::RunHidden(resident);
}
