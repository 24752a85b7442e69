// twinseeker's first window, of two pages: where to look, and at which files.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "apps/file-tools/engine/file_types.h"
#include "apps/file-tools/engine/query.h"
#include "apps/file-tools/widgets/close_mark.h"
#include "apps/file-tools/widgets/flat_button.h"
#include "apps/file-tools/widgets/location_list.h"
#include "apps/file-tools/widgets/tool_band.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace file_tools {

// The second page.
class FileTypesPage : public ui::Panel {
 public:
  FileTypesPage(ui::Container& parent, const ui::Box& at);

  Query query() const;
  FlatButton& back() { return back_; }
  FlatButton& next() { return next_; }

 private:
  struct TypeChoice {
    TypeChoice(ui::Container& parent, POINT corner, const FileType& type);

    const FileType& type;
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
  FlatButton back_;
  FlatButton next_;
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

  bool accepted_ = false;

  ToolBand band_;
  CloseMark exit_;
  ui::Panel locations_page_;
  ui::Label locations_title_;
  ui::Label description_;
  LocationList locations_;
  FlatButton add_folder_;
  FlatButton next_;
  FileTypesPage types_page_;
};

}  // namespace file_tools
