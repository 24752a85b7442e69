#include <windows.h>

#include "apps/cleaners/shortcuts/shortcut_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  cleaners::ShortcutWindow window(cleaners::ShortcutWindow::Mode::kHidden);
  return ui::RunHidden(window);
}
