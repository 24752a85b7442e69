#include <windows.h>

#include "apps/utilities/appbarrier/barrier_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.language = common::LanguagePlace::kSettings});
  utilities::BarrierWindow window;
  return ui::Run(window);
}
