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
    SetOwner(dynamic_cast<ui::Form*>(From(GetActiveWindow())));
    SetDefault(ok_);
    SetCancel(cancel_);
    ok_.Click = [this] { Create(); };
    cancel_.Click = [this] { Close(IDCANCEL); };
    name_.Focus();
  }

 private:
  void Create() {
    const Entry entry{hive_.selected() == 0 ? Place::kUserKey : Place::kMachineKey32, name_.text(),
                      command_.text()};
    if (win::Trim(entry.name).empty() || win::Trim(entry.data).empty()) {
      return ui::ShowError(this, Text::DescriptionAndCommandRequired, Text::ErrorTitle);
    }
    const win::Status written = WriteEntry(entry);
    written ? Close() : ui::ShowError(this, written.Text(), Text::ErrorTitle);
  }

  ui::HeaderBand header_{*this, {.title = Text::CreateRegistryKey, .height = 48}};
  ui::Label hive_label_{*this, {.at = Px(16, 66, 92, 16), .text = Text::RegistryKeyLabel}};
  ui::ComboBox hive_{*this,
                     {.at = Px(112, 62, 352, 22),
                      .items = {L"HKEY_CURRENT_USER", L"HKEY_LOCAL_MACHINE"},
                      .selected = 0}};
  ui::Label name_label_{*this, {.at = Px(16, 98, 92, 16), .text = Text::DescriptionLabel}};
  ui::Edit name_{*this, {.at = Px(112, 94, 352, 22)}};
  ui::Label command_label_{*this, {.at = Px(16, 130, 92, 16), .text = Text::CommandLabel}};
  ui::Edit command_{*this, {.at = Px(112, 126, 352, 22)}};
  ui::Footer footer_{*this};
  Button ok_{*this,
             {.at = footer_.ButtonAt(104),
              .text = Text::Ok,
              .colors = Button::kPrimary,
              .tooltip = Text::Ok}};
  Button cancel_{
      *this,
      {.at = footer_.ButtonAt(0), .text = Text::DialogCancel, .tooltip = Text::DialogCancel}};
};

}  // namespace

void OpenNewEntryDialog() { ui::Open<NewEntryDialog>(); }

}  // namespace monitor
