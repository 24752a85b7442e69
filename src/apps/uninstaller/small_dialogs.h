// The options and the about box.
#pragma once

#include "apps/uninstaller/reports.h"
#include "apps/uninstaller/widgets.h"
#include "common/addresses.h"
#include "controls/link_label/link_label.h"
#include "ui/buttons.h"
#include "ui/frameless_form.h"

namespace uninstaller {

class OptionsDialog : public ui::FramelessForm {
 public:
  explicit OptionsDialog(bool confirm_uninstall);

  bool confirm_uninstall() const { return confirm_.checked(); }

 private:
  ui::CheckBox confirm_{*this,
                        {.at = ui::Px(16, 56, 388, 24), .text = Text::ConfirmBeforeUninstall}};
  SkinButton ok_{*this,
                 {.at = footer().ButtonAt(0), .text = Text::UninstallerOk, .look = SkinLook()}};
};

// A click anywhere but on the link closes it, and so do Esc and Enter. Space follows the link.
class AboutBox : public ui::Form {
 public:
  AboutBox();

 protected:
  ui::Element* ElementAt(POINT at) override;

 private:
  ui::HeaderBand header_{*this, {.title = kProductTitle}};
  controls::LinkLabel web_{*this,
                           {.at = ui::Px(16, 88, 200, 18),
                            .text = common::addresses::kMakerWebText,
                            .font = ui::kLeadFont,
                            .color = ui::kAccent,
                            .focus_ring = ui::kAccent}};
  ui::Label mail_{*this,
                  {.at = ui::Px(16, 110, 408, 18),
                   .text = common::addresses::kMakerMail,
                   .font = ui::kLeadFont}};
  ui::Label notice_{
      *this,
      {.at = ui::Px(16, 148, 408, 52),
       .text = L"Part of PC Vorlen 2014 by Quorvanex.\nClick anywhere to close this window.",
       .color = ui::kMutedInk,
       .middle = true}};
};

}  // namespace uninstaller
