#include "apps/uninstaller/small_dialogs.h"

#include "win/launch.h"

namespace uninstaller {

OptionsDialog::OptionsDialog(bool confirm_uninstall)
    : FramelessForm(
          {.caption = Text::UninstallerOptions, .size = ui::Px(420, 152), .footer = false}) {
  confirm_.SetChecked(confirm_uninstall);
  ok_.Click = [this] { Close(IDOK); };
  SetDefault(ok_);
}

AboutBox::AboutBox()
    : Form({.caption = L"About",
            .size = ui::Px(440, 204),
            .border = ui::Border::kDialog,
            .close_box = false}) {
  web_.Click = [] { win::OpenAddress(common::addresses::kMakerWeb).Ignore(); };
  Click = [this] { Close(); };
  KeyPreview = [this](ui::Key& key) {
    if (key.code != VK_ESCAPE && key.code != VK_RETURN) return;
    // The link, which has the focus, would follow Enter.
    key.handled = true;
    Close();
  };
}

ui::Element* AboutBox::ElementAt(POINT at) {
  return Form::ElementAt(at) == &web_ ? static_cast<ui::Element*>(&web_) : this;
}

}  // namespace uninstaller
