#include <windows.h>

#include "apps/cleaners/privacy/window/main_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  privacy::frmPrincipal window(privacy::Mode::kQuiet);
  window.Load();
  return ui::RunHidden(window);
}
