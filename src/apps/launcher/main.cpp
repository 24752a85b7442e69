#include <windows.h>

#include "apps/launcher/launcher_window.h"
#include "apps/launcher/pages.h"
#include "apps/launcher/start_up.h"
#include "common/program.h"
#include "common/suite.h"
#include "ui/app.h"
#include "win/process.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  const common::Program program(
      {.language = common::LanguagePlace::kVorlenKey, .title = common::kSuiteName});

  launcher::EnsureDisplayReport();
  launcher::LogonTask logon_task;
  launcher::StartCompanions(logon_task);
  if (!launcher::PassPasswordGate()) return 0;

  launcher::Launcher window(logon_task);
  return ui::Run(window);
}
