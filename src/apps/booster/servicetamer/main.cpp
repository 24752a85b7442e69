#include <windows.h>

#include "apps/booster/servicetamer/tune_up_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  booster::TuneUpWindow window;
  return ui::Run(window);
}
