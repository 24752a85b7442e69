#include <windows.h>

#include "apps/cleaners/privacy/window/main_window.h"
#include "apps/cleaners/privacy/window/splash_window.h"
#include "common/program.h"
#include "ui/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  constexpr DWORD kSplashLeadMs = 200;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  privacy::frmPrincipal window(privacy::Mode::kInteractive);
  {
    privacy::SplashWindow splash;
    splash.Show();
    ui::Delay(kSplashLeadMs);
    window.Load([&](int percent, std::wstring_view name) { splash.ShowStep(percent, name); });
  }
  return ui::Run(window);
}
