#include <windows.h>

#include "apps/uninstaller/main_window.h"
#include "apps/uninstaller/reports.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  if (win::ArgumentText() == L"rep") {
    return uninstaller::Write_InstalledList(uninstaller::ListEntries()) ? 0 : 1;
  }
  const common::Program program({.language = common::LanguagePlace::kSettings});
  uninstaller::MainWindow window;
  return ui::Run(window);
}
