// The registry cleaner of the one-click scan. It scans unseen, whatever its command line.
#include <windows.h>

#include "apps/registry-cleaner/start_up.h"
#include "apps/registry-cleaner/windows/resident.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace registry_cleaner;
  return ProgramStart(kHivemend, [](Session& session) {
    MainWindow main(session);
    Resident resident(session, main);
    main.RegScan();
    return ui::RunHidden(main);
  });
}
