#include "apps/utilities/appbarrier/barrier_window.h"

#include "apps/utilities/policy.h"
#include "common/suite.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"

namespace utilities {

BarrierWindow::BarrierWindow()
    : Form(
          {.caption = std::wstring(common::kSuiteName) + L" - " + TextOf(Text::ProgramRestrictions),
           .size = ui::Px(600, 420),
           .opacity = 240}) {
  for (Button* caption : {&id_caption_, &name_caption_}) caption->SetTabStop(false);
  list_.SetImages(icons_.get());
  list_.RowImage = [](int) { return 0; };
  list_.CellText = [this](int row, int column) {
    const BarredProgram& entry = programs_.entries()[row];
    return column == 0 ? std::to_wstring(entry.number) : entry.file_name;
  };
  list_.RowChecked = [this](int row) { return programs_.entries()[row].checked; };
  list_.RowToggled = [this](int row) { programs_.entries()[row].checked ^= true; };

  check_all_.Click = [this] { CheckAll(check_all_.value()); };
  delete_.Click = [this] { DeleteChecked(); };
  add_.Click = [this] { Add(); };
  close_.Click = [this] { Close(); };

  ui::DragByBackground(*this);
  ShowPrograms();
}

void BarrierWindow::ShowPrograms() {
  list_.SetRowCount(programs_.entries().size());
  check_all_.SetValue(false);
}

void BarrierWindow::Add() {
  const auto path = ui::ChooseFileToOpen(this, {.filter = L"Executable file|*.exe"});
  if (!path) return;
  const win::Status written = programs_.Add(*path);
  ShowPrograms();
  if (written == BarredPrograms::kListFull) {
    ui::ShowError(this, L"The list is full. Delete an entry before you add another program.");
  } else {
    ShowOutcome(*this, written);
  }
}

void BarrierWindow::DeleteChecked() {
  const win::Status deleted = programs_.DeleteChecked();
  ShowPrograms();
  ShowOutcome(*this, deleted);
}

void BarrierWindow::CheckAll(bool checked) {
  for (BarredProgram& entry : programs_.entries()) entry.checked = checked;
  list_.Invalidate();
}

}  // namespace utilities
