// The one-click scan. Started with "M", as the weekly scan does, it runs behind a small window.
#include <windows.h>

#include "apps/one-click/windows/main_window.h"
#include "common/browser_prompt.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"
#include "win/process_names.h"

namespace {

// Not even a trailing blank is allowed.
bool IsAutomaticMode() {
  return win::ArgumentText() == L"M" && std::wstring_view(GetCommandLineW()).ends_with(L'M');
}

// A running browser keeps its cache from being cleaned. Gives what runs once the user has answered.
common::one_click::RunningPrograms checkbrow() {
  auto running = win::RunningProcessNames();
  for (const common::BrowserInfo& info : common::kBrowsers) {
    if (running.contains(info.process)) {
      common::ShowBrowserPrompt(info.browser, common::BrowserPromptKind::kCloseOrIgnore);
      running = win::RunningProcessNames();
    }
  }
  return running;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace quickaudit;
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  const auto running = checkbrow();

  const Cleaners cleaners(running);
  Audit audit([&](Category category) { return cleaners.LifeOf(category); });
  MainWindow window(audit);
  if (!IsAutomaticMode()) return ui::Run(window);
  window.StepAside(ui::Form::ShowAs::kInactive);
  return ui::RunHidden(window);
}
