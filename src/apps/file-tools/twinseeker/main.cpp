#include <windows.h>

#include <optional>

#include "apps/file-tools/twinseeker/duplicates_window.h"
#include "apps/file-tools/twinseeker/start_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program(
      {.language = common::LanguagePlace::kMoskarinKey, .title = L"PC Vorlen 2014 - twinseeker"});
  file_tools::StartWindow start;
  ui::Run(start);
  if (!start.accepted()) return 0;
  file_tools::DuplicatesWindow window(start.locations(), start.query());
  return ui::Run(window);
}
