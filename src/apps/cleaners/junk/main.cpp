#include <windows.h>

#include "apps/cleaners/junk/junk_window.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  cleaners::JunkWindow window(win::ArgumentText() == L"auto");
  return ui::Run(window);
}
