/*
 * Builds the program-wide object before the window, so that it also outlives it, then runs the
 * window.
 */
#include <windows.h>

#include "apps/net-tuner/speed_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kSettings});
  netlift::RegVorlen_SpeedSystemForm window;
  return ui::Run(window);
}
