// The main window of filegrinder.
#pragma once

#include <string>
#include <vector>

#include "apps/shred-encrypt/grinder/dialogs.h"
#include "apps/shred-encrypt/grinder/wipe_list.h"
#include "ui/list_view.h"

namespace shred {

class GrinderWindow : public ui::Form {
 public:
  // `file` may be empty.
  explicit GrinderWindow(const std::wstring& file);

 private:
  using Text = common::Text;

  static constexpr int kDefaultPasses = 5;
  static constexpr int kMostPasses = 99;

  static Button::Args ColumnCaption(ui::Box at, Text text) {
    return {.at = at, .text = text, .back = 0x00E3E3E3, .style = controls::older::Style::kFlat};
  }

  std::wstring CellText(int row, int column) const;
  void ShowFiles();
  void ShowListMenu(POINT at);
  void RemoveSelected();
  void Clear();

  void AddChosenFiles(const std::vector<std::wstring>& paths);
  void PickFolder();
  std::vector<Failure> AddFolder(const std::wstring& folder);
  void TakeDrop(const std::vector<std::wstring>& paths);

  void AskToErase();
  std::vector<Failure> Go_Delete(WipeWindow& window, std::vector<Failure>& renames);

  std::vector<ListedFile> files_;
  bool busy_ = false;  // Listing or erasing: the list must not change under it.

  ui::HeaderBand header_{
      *this, {.title = Text::FilegrinderTitle, .subtitle = Text::FilegrinderDescription}};
  ui::Footer footer_{*this};
  Button add_files_{*this, ButtonArgs(ui::Px(16, 88, 104, 28), Text::AddFiles)};
  Button add_folder_{*this, ButtonArgs(ui::Px(128, 88, 104, 28), Text::AddFolder)};
  Button clear_{*this, ButtonArgs(ui::Px(240, 88, 104, 28), Text::Clear)};
  ui::Label passes_label_{*this,
                          {.at = ui::Px(500, 91, 180, 22),
                           .text = Text::OverwritePasses,
                           .align = ui::Align::kRight,
                           .middle = true}};
  ui::Edit passes_box_{*this, {.at = ui::Px(688, 91, 56, 22), .read_only = true}};
  ui::UpDown passes_{passes_box_, {.min = 1, .max = kMostPasses, .value = kDefaultPasses}};
  // Flat push buttons stand for the column titles; they only name the columns.
  Button column_captions_[5] = {{*this, ColumnCaption(ui::Px(16, 124, 396, 22), Text::FileName)},
                                {*this, ColumnCaption(ui::Px(412, 124, 80, 22), Text::Size)},
                                {*this, ColumnCaption(ui::Px(492, 124, 84, 22), Text::Accessed)},
                                {*this, ColumnCaption(ui::Px(576, 124, 84, 22), Text::Created)},
                                {*this, ColumnCaption(ui::Px(660, 124, 84, 22), Text::Modified)}};
  ui::ListView list_{*this,
                     {.at = ui::Px(16, 146, 728, 266),
                      .columns = {{Text::FileName},
                                  {Text::Size, 1200, ui::Align::kRight},
                                  {Text::Accessed, 1260},
                                  {Text::Created, 1260},
                                  {Text::Modified, 1260}},
                      .header = false}};
  controls::ProgressBar rows_done_{*this,
                                   {.at = ui::Px(16, 444, 504, 20), .look = kBarLook, .value = 0}};
  Button close_{*this, ButtonArgs(footer_.ButtonAt(112), Text::Ok)};
  Button erase_{*this, ButtonArgs(footer_.ButtonAt(0, 104), Text::EraseNow, true)};
};

}  // namespace shred
