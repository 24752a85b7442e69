// The window of appbarrier.
#pragma once

#include "apps/utilities/appbarrier/barred_programs.h"
#include "art/utilities.h"
#include "common/language.h"
#include "controls/push_button.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/list_view.h"
#include "ui/look.h"

namespace utilities {

class BarrierWindow : public ui::Form {
 public:
  BarrierWindow();

 private:
  using Text = common::Text;
  using Button = controls::PushButton;

  void ShowPrograms();
  void Add();
  void DeleteChecked();
  void CheckAll(bool checked);

  BarredPrograms programs_;
  ui::ImageList icons_{16, {art::utilities::kBarred}};

  ui::HeaderBand header_{
      *this,
      {.title = Text::ProgramRestrictions, .subtitle = Text::ProgramRestrictionsDescription}};
  ui::Footer footer_{*this};
  // Push buttons stand for the list's column titles; they only name the columns.
  Button id_caption_{*this, {.at = ui::Px(16, 88, 88, 24), .text = L"ID"}};
  Button name_caption_{*this, {.at = ui::Px(104, 88, 480, 24), .text = Text::RestrictedPrograms}};
  ui::ListView list_{*this,
                     {.at = ui::Px(16, 112, 568, 240),
                      .text = Text::RestrictedPrograms,
                      .columns = {{L"ID", 1320}, {Text::RestrictedPrograms}},
                      .check_boxes = true,
                      .header = false}};
  Button check_all_{*this,
                    {.at = ui::Px(16, 380, 136, 28),
                     .text = Text::CheckOrUncheckAll,
                     .mode = controls::current::Mode::kCheckBox}};
  Button delete_{*this, {.at = ui::Px(160, 380, 112, 28), .text = Text::DeleteChecked}};
  Button close_{*this, {.at = footer_.ButtonAt(120), .text = Text::CloseProgram}};
  Button add_{*this, {.at = footer_.ButtonAt(0, 112), .text = Text::AddProgram, .primary = true}};
};

}  // namespace utilities
