#include <windows.h>

#include "apps/utilities/update/update_window.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"
#include "win/process.h"
#include "win/text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  const common::Program program({.language = common::LanguagePlace::kSettings});
  utilities::downlad window({.server = UPDATE_SERVER, .publisher = UPDATE_PUBLISHER});
  const bool check_mode = win::ContainsNoCase(win::ArgumentText(), L"check");
  return window.OfferUpdate(check_mode) ? ui::Run(window) : 0;
}
