#include <windows.h>

#include "apps/file-tools/bulkfinder/big_files_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program(
      {.language = common::LanguagePlace::kMoskarinKey, .title = file_tools::kBulkfinderTitle});
  file_tools::BigFilesWindow window;
  return ui::Run(window);
}
