#include <windows.h>

#include "apps/cleaners/shortcuts/shortcut_window.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using Mode = cleaners::ShortcutWindow::Mode;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  cleaners::ShortcutWindow window(win::ArgumentText().ends_with(L"auto") ? Mode::kAutomatic
                                                                         : Mode::kInteractive);
  return ui::Run(window);
}
