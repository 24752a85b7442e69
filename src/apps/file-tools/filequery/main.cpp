#include <windows.h>

#include "apps/file-tools/filequery/search_window.h"
#include "common/explorer_verbs.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"
#include "win/text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({.title = file_tools::kFilequeryTitle});
  common::RegisterVerb(common::Verb::kSearchFolder);
  // Not split into arguments: Explorer passes a drive as "C:\", which would swallow its quote.
  file_tools::SearchWindow window(win::Replace(win::ArgumentText(), L"\"", L""));
  return ui::Run(window);
}
