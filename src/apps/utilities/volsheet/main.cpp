#include <windows.h>

#include <cstdlib>

#include "apps/utilities/volsheet/drive_report.h"
#include "common/program.h"
#include "imaging/gdiplus_bridge.h"
#include "ui/dialogs.h"
#include "win/path.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const common::Program program({});
  if (!imaging::GdiPlusSession::Share()) {
    ui::ShowError(nullptr, L"Error loading GDI+!");
    return EXIT_FAILURE;
  }
  const win::Status written = utilities::WriteDriveReport(win::InProgramFolder(L"dspc.tmp"));
  if (written) return EXIT_SUCCESS;
  ui::ShowError(nullptr, written.Text());
  return EXIT_FAILURE;
}
