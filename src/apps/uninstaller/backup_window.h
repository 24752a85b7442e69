// Saves one entry or all of them as a backup, and shows, restores and deletes earlier ones.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "apps/uninstaller/widgets.h"
#include "art/uninstaller.h"
#include "ui/buttons.h"
#include "ui/image_list.h"
#include "ui/look.h"
#include "ui/tree_view.h"

namespace uninstaller {

class BackupWindow : public ui::Form {
 public:
  explicit BackupWindow(std::optional<EntryId> entry);

 private:
  enum Image { kChosenFile, kFile, kFolder };

  void ShowExport(const win::Result<std::wstring>& text);
  void ClearExport();
  void ShowEntry();
  void ShowAllEntries();
  void ShowPreviousBackups();
  void Save();

  void ClearTree();
  void FillTree();
  std::optional<std::wstring> ChosenBackup() const;
  void ShowChosenBackup();
  void RestoreChosenBackup();
  void DeleteChosenBackup();

  std::optional<EntryId> entry_;
  std::vector<std::wstring> backups_;  // A node's data counts these from 1.
  std::wstring too_long_to_show_;      // An export that the box refused can still be saved.

  ui::ImageList images_{
      16, {art::uninstaller::kBackupChosen, art::uninstaller::kBackup, art::uninstaller::kBackups}};
  ui::HeaderBand banner_{*this, {.height = 42}};
  ui::Label information_{*this,
                         {.at = {120, 120, 7815, 495},
                          .font = {.points = 9, .bold = true},
                          .color = ui::kWhite,
                          .middle = true,
                          .overflow = ui::Overflow::kEllipsis}};
  // The design's places fit a client of 8055 by 5490 twips; what the frame takes from that
  // height comes off the lists, and the rows below them move up by as much.
  int Width() const { return ui::ToTwips(client_size().cx); }
  int Lift() const { return std::max(0, 5490 - ui::ToTwips(client_size().cy)); }
  int Below(int top) const { return top - Lift(); }

  // A themed tree may show its container's colour behind its nodes. The export box begins where
  // the tree ends and ends at the window's edge, so that neither hides the other's border.
  ui::Panel tree_back_{*this, {.at = {0, 600, 2280, 3255 - Lift()}, .back = ui::kWhite}};
  ui::TreeView tree_{tree_back_, {.at = {0, 0, 2280, 3255 - Lift()}}};
  ui::Edit export_{
      *this, {.at = {2280, 600, Width() - 2280, 3255 - Lift()}, .multiline = true, .wrap = false}};
  ui::CheckBox previous_{*this,
                         {.at = {600, Below(3960), 6840, 255},
                          .text = Text::ShowPreviousBackups,
                          .font = ui::kBoldFont}};
  ui::CheckBox all_{*this,
                    {.at = {600, Below(4320), 6825, 255},
                     .text = Text::BackupAllUninstallKeys,
                     .font = ui::kBoldFont}};
  Field name_{
      *this,
      {.at = {600, Below(4680), 7425, 315}, .label = Text::EnterBackupName, .label_width = 1680}};
  SkinButton save_{*this,
                   {.at = {5640, Below(5040), 1200, 375},
                    .text = L"Save",
                    .look = SkinLook(),
                    .enabled = false}};
  SkinButton cancel_{*this,
                     {.at = {6840, Below(5040), 1215, 375}, .text = L"Cancel", .look = SkinLook()}};
};

}  // namespace uninstaller
