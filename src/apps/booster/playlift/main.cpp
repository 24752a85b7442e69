#include <windows.h>

#include "apps/booster/playlift/companions.h"
#include "apps/booster/playlift/main_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  booster::StartScreenProbe(SW_SHOWMINIMIZED);
  booster::MainWindow window;
  return ui::Run(window);
}
