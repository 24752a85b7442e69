// The one-click scan. Started with "M", as the weekly scan does, it runs behind a small window.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "apps/one-click/windows/main_window.h"
#include "common/browser_prompt.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"
#include "win/process_names.h"

namespace {

// Those that CMakeLists.txt has loaded at their first use.
constexpr const wchar_t* kWindowLibraries[] = {L"user32.dll",   L"gdi32.dll",   L"comctl32.dll",
                                               L"comdlg32.dll", L"uxtheme.dll", L"msimg32.dll",
                                               L"shell32.dll",  L"shlwapi.dll", L"ole32.dll",
                                               L"oleaut32.dll", L"winmm.dll"};

// Without one of them there is no window, and the first call into it would crash the program.
bool LoadWindowLibraries() {
  return std::ranges::all_of(kWindowLibraries,
                             [](const wchar_t* name) { return LoadLibraryW(name) != nullptr; });
}

// Not even a trailing blank is allowed.
bool IsAutomaticMode() {
  return win::ArgumentText() == L"M" && std::wstring_view(GetCommandLineW()).ends_with(L'M');
}

bool RunsABrowser(const common::one_click::RunningPrograms& running) {
  return std::ranges::any_of(common::kBrowsers, [&](const common::BrowserInfo& info) {
    return running.contains(info.process);
  });
}

// A running browser keeps its cache from being cleaned. Gives what runs once the user has answered.
common::one_click::RunningPrograms checkbrow(common::one_click::RunningPrograms running) {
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
  // Like every library, those loaded at their first use must not come from the folder it started
  // in.
  SetDllDirectoryW(L"");
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  // The scan waits for the slowest cleaner, so the cleaners start before this program loads the
  // libraries and texts of its window, unless a browser has to be asked about first.
  auto running = win::RunningProcessNames();
  std::optional<Cleaners> cleaners;
  if (!RunsABrowser(running)) cleaners.emplace(running);
  // Without a window there is no scan: the cleaners already started end with `cleaners`.
  if (!LoadWindowLibraries()) return 1;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  if (!cleaners) cleaners.emplace(checkbrow(std::move(running)));
  Audit audit([&](Category category) { return cleaners->LifeOf(category); });
  MainWindow window(audit);
  if (!IsAutomaticMode()) return ui::Run(window);
  window.StepAside(ui::Form::ShowAs::kInactive);
  return ui::RunHidden(window);
}
