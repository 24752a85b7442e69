/*
 * Sets up the program first, so that it outlives the window, which starts hidden.
 */
#include <windows.h>

#include "apps/file-types/main_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kSettings});
  file_types::MainWindow window;
  return ui::RunHidden(window);
}
