/*
 * Asks for a hive, a name and a command and writes them as a new start-up entry. Create checks the
 * input and closes the dialog only once WriteEntry has succeeded. A refused or failed entry leaves
 * the typed text in place to be corrected.
 */
#include "apps/monitor/windows/new_entry_dialog.h"

#include "apps/monitor/engine/startup_places.h"
#include "apps/monitor/windows/parts.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "win/text.h"

namespace monitor {
namespace {

class NewEntryDialog : public ui::Form {
 public:
  NewEntryDialog()
      : Form({.caption = Text::CreateRegistryKey,
              .size = Px(480, 216),
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen,
              .opacity = 246,
              .close_box = false,
              .in_taskbar = false}) {
    // While the dialog is being built, the active window is still the one it was opened from. The
    // cast gives null if that is not a Form.
    SetOwner(dynamic_cast<ui::Form*>(From(GetActiveWindow())));
    SetDefault(ok_);
    SetCancel(cancel_);
    ok_.Click = [this] { Create(); };
    cancel_.Click = [this] { Close(IDCANCEL); };
    name_.Focus();
  }

 private:
  void Create() {
    // Here index 0 is the user's hive, the reverse of the order in BlockPanel. The test must
    // change along with the items of hive_.
    const Entry entry{hive_.selected() == 0 ? Place::kUserKey : Place::kMachineKey32, name_.text(),
                      command_.text()};
    // Blanks alone do not count as input, but an accepted text is written as typed, with any outer
    // blanks.
    if (win::Trim(entry.name).empty() || win::Trim(entry.data).empty()) {
      return ui::ShowError(this, Text::DescriptionAndCommandRequired, Text::ErrorTitle);
    }
    const win::Status written = WriteEntry(entry);
    written ? Close() : ui::ShowError(this, written.Text(), Text::ErrorTitle);
  }

  // The hive, and under each label its box, over the window's plain ground.
  ui::ComboBox hive_{*this,
                     {.at = Px(16, 16, 448, 22),
                      .items = {L"HKEY_CURRENT_USER", L"HKEY_LOCAL_MACHINE"},
                      .selected = 0}};
  ui::Label name_label_{*this, {.at = Px(16, 52, 448, 16), .text = Text::DescriptionLabel}};
  ui::Edit name_{*this, {.at = Px(16, 70, 448, 22)}};
  ui::Label command_label_{*this, {.at = Px(16, 104, 448, 16), .text = Text::CommandLabel}};
  ui::Edit command_{*this, {.at = Px(16, 122, 448, 22)}};
  Button ok_{*this, {.at = Px(264, 172, 96, 28), .text = Text::Ok, .tooltip = Text::Ok}};
  Button cancel_{
      *this,
      {.at = Px(368, 172, 96, 28), .text = Text::DialogCancel, .tooltip = Text::DialogCancel}};
};

}  // namespace

void OpenNewEntryDialog() { ui::Open<NewEntryDialog>(); }

}  // namespace monitor
