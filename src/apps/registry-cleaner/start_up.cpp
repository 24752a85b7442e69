#include "apps/registry-cleaner/start_up.h"

#include "apps/registry-cleaner/engine/startup_snapshot.h"
#include "common/program.h"
#include "win/file.h"
#include "win/launch.h"
#include "win/process.h"

namespace registry_cleaner {

int ProgramStart(const Product& product, const std::function<int(Session&)>& run) {
  const win::SingleInstance instance;
  if (!instance.IsFirst()) return 0;
  const common::Program program(
      {.language = common::LanguagePlace::kVorlenKey, .title = product.application_name});

  SetUpFirstRun(product);
  // Neither is needed to scan, and a fix without a backup folder deletes nothing.
  SnapshotStartupEntries(StartupSnapshotFile()).Ignore();
  win::CreateFolders(BackupFolder()).Ignore();
  Session session{product, ParseSwitches(SwitchString(product, win::Arguments()))};
  // It is the splash that brings up the main window.
  return session.switches.no_splash ? 0 : run(session);
}

}  // namespace registry_cleaner
