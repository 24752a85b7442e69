// The page on which the verbs of one file type are changed and deleted.
#pragma once

#include <vector>

#include "apps/file-types/classes.h"
#include "apps/file-types/small_windows.h"
#include "ui/list_view.h"

namespace file_types {

// The language entry ends with a colon, which headings do without.
std::wstring RegistryKeyHeading();

class VerbEditor : public ui::Panel {
 public:
  VerbEditor(ui::Container& parent, const ui::Box& at);

  void Open(const FileType& type);

  ui::Event<> Done;

 private:
  void ShowSelected();
  void Save();
  void Delete();
  void Browse();

  std::vector<Verb> verbs_;

  // Places the buttons along the bottom. The design has no footer band, so it stays hidden.
  ui::Footer footer_{*this};
  ui::Label heading_{*this,
                     {.at = ui::Px(16, 12, 728, 24),
                      .text = Text::ExtensionProperties,
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent}};
  ui::ListView list_{*this,
                     {.at = ui::Px(16, 42, 728, 322),
                      .columns = {{Text::FileTypeName, ui::ToTwips(142)},
                                  {Text::CommandLine},
                                  {RegistryKeyHeading(), ui::ToTwips(212)}}}};
  // The list's column headings name the two boxes, which have no captions of their own.
  ui::Edit text_{*this, {.at = ui::Px(16, 378, 624, 22)}};
  ui::Edit command_{*this, {.at = ui::Px(16, 410, 624, 22)}};
  Button browse_{*this, {.at = ui::Px(648, 407, 96, 28), .text = Text::Select}};
  Button delete_{*this, {.at = footer_.ButtonAt(208), .text = Text::Delete}};
  Button save_{*this, {.at = footer_.ButtonAt(104), .text = Text::Edit, .primary = true}};
  Button close_{*this, {.at = footer_.ButtonAt(0), .text = Text::Ok}};
};

}  // namespace file_types
