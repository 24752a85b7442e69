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
  using Button = controls::PushButton;

  static constexpr int kDefaultPasses = 5;
  static constexpr int kMostPasses = 99;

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

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kFilegrinder,
                          .title = Text::FilegrinderTitle,
                          .subtitle = Text::FilegrinderDescription}};
  ui::Footer footer_{*this};
  Button add_files_{*this, {.at = ui::Px(16, 88, 104, 28), .text = Text::AddFiles}};
  Button add_folder_{*this, {.at = ui::Px(128, 88, 104, 28), .text = Text::AddFolder}};
  Button clear_{*this, {.at = ui::Px(240, 88, 104, 28), .text = Text::Clear}};
  ui::Label passes_label_{*this,
                          {.at = ui::Px(500, 91, 180, 22),
                           .text = Text::OverwritePasses,
                           .align = ui::Align::kRight,
                           .middle = true}};
  ui::Edit passes_box_{*this, {.at = ui::Px(688, 91, 56, 22), .read_only = true}};
  ui::UpDown passes_{passes_box_, {.min = 1, .max = kMostPasses, .value = kDefaultPasses}};
  ui::ListView list_{*this,
                     {.at = ui::Px(16, 124, 728, 288),
                      .columns = {{Text::FileName},
                                  {Text::Size, 1200, ui::Align::kRight},
                                  {Text::Accessed, 1260},
                                  {Text::Created, 1260},
                                  {Text::Modified, 1260}}}};
  controls::ProgressBar rows_done_{*this,
                                   {.at = ui::Px(16, 444, 504, 20), .look = kBarLook, .value = 0}};
  Button close_{*this, {.at = footer_.ButtonAt(112), .text = Text::Ok}};
  Button erase_{*this, {.at = footer_.ButtonAt(0, 104), .text = Text::EraseNow, .primary = true}};
};

}  // namespace shred
