#include <windows.h>

#include "apps/cleaners/junk/hidden_junk_window.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/process.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  cleaners::HiddenJunkWindow window;
  return ui::RunHidden(window);
}
