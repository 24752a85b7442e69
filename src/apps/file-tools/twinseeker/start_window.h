// twinseeker's first window, of two pages: where to look, and at which files.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "apps/file-tools/engine/file_types.h"
#include "apps/file-tools/engine/query.h"
#include "apps/file-tools/widgets/location_list.h"
#include "controls/push_button.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/look.h"

namespace file_tools {

// The second page.
class FileTypesPage : public ui::Panel {
 public:
  FileTypesPage(ui::Container& parent, const ui::Box& at);

  Query query() const;

 private:
  struct TypeChoice {
    TypeChoice(ui::Container& parent, POINT corner, const FileType& type, ui::Asset picture);

    const FileType& type;
    ui::Picture icon;
    ui::CheckBox tick;
  };

  std::deque<TypeChoice> MakeTypeChoices();
  void TakeMinimum();

  uint64_t minimum_mebibytes_ = 1;

  ui::Label types_title_;
  ui::Label types_prompt_;
  std::deque<TypeChoice> types_;
  ui::Label sizes_title_;
  ui::Label sizes_prompt_;
  ui::CheckBox ignore_small_;
  ui::Edit minimum_;
  ui::UpDown minimum_arrows_;
  ui::Label unit_;
  ui::Label note_;
};

class StartWindow : public ui::Form {
 public:
  StartWindow();

  // Whether the window was closed by its last Next.
  bool accepted() const { return accepted_; }
  std::vector<std::wstring> locations() const { return locations_.TickedPaths(); }
  Query query() const { return types_page_.query(); }

 private:
  void ShowTypesPage(bool show);
  void Next();

  bool accepted_ = false;

  ui::HeaderBand header_;
  ui::Footer footer_;
  ui::Panel locations_page_;
  ui::Label locations_title_;
  ui::Label description_;
  LocationList locations_;
  controls::PushButton add_folder_;
  FileTypesPage types_page_;
  controls::PushButton back_;
  controls::PushButton next_;
};

}  // namespace file_tools
