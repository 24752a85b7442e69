// Saves one entry or all of them as a backup, and shows, restores and deletes earlier ones.
#pragma once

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
  // A themed tree may show its container's colour behind its nodes. The export box begins where
  // the tree ends and ends at the window's edge, so that neither hides the other's border.
  ui::Panel tree_back_{*this, {.at = {0, 600, 2280, 3255}, .back = ui::kWhite}};
  ui::TreeView tree_{tree_back_, {.at = {0, 0, 2280, 3255}}};
  ui::Edit export_{*this, {.at = {2280, 600, 5865, 3255}, .multiline = true, .wrap = false}};
  ui::CheckBox previous_{
      *this,
      {.at = {600, 3960, 6840, 255}, .text = Text::ShowPreviousBackups, .font = ui::kBoldFont}};
  ui::CheckBox all_{
      *this,
      {.at = {600, 4320, 6825, 255}, .text = Text::BackupAllUninstallKeys, .font = ui::kBoldFont}};
  Field name_{*this,
              {.at = {600, 4680, 7425, 315}, .label = Text::EnterBackupName, .label_width = 1680}};
  SkinButton save_{
      *this,
      {.at = {5640, 5040, 1200, 375}, .text = L"Save", .look = SkinLook(), .enabled = false}};
  SkinButton cancel_{*this, {.at = {6840, 5040, 1215, 375}, .text = L"Cancel", .look = SkinLook()}};
};

}  // namespace uninstaller
