// The interactive registry cleaner. The launcher passes "/Q", which names the only scan there is
// a button for and starts none.
#include <windows.h>

#include "apps/registry-cleaner/start_up.h"
#include "apps/registry-cleaner/windows/main_window.h"
#include "apps/registry-cleaner/windows/splash_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace registry_cleaner;
  return ProgramStart(kHivescrub, [](Session& session) {
    SplashWindow splash;
    splash.Show();
    splash.Refresh();
    MainWindow main(session);
    splash.Finished = [&] {
      if (!session.switches.hide_main) main.Show();
    };
    return ui::RunHidden(main);
  });
}
