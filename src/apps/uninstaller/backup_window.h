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
  ui::HeaderBand banner_{*this, {.height = 40}};
  ui::Label information_{*this,
                         {.at = {120, 0, 7905, 600},
                          .font = {.points = 9, .bold = true},
                          .color = ui::kWhite,
                          .middle = true,
                          .overflow = ui::Overflow::kEllipsis}};
  // A themed tree may show its container's colour behind its nodes.
  ui::Panel tree_back_{*this, {.at = {120, 720, 2220, 3075}, .back = ui::kWhite}};
  ui::TreeView tree_{tree_back_, {.at = {0, 0, 2220, 3075}}};
  ui::Edit export_{*this, {.at = {2460, 720, 5565, 3075}, .multiline = true, .wrap = false}};
  ui::CheckBox previous_{
      *this,
      {.at = {120, 3900, 7905, 255}, .text = Text::ShowPreviousBackups, .font = ui::kBoldFont}};
  ui::CheckBox all_{
      *this,
      {.at = {120, 4215, 7905, 255}, .text = Text::BackupAllUninstallKeys, .font = ui::kBoldFont}};
  Field name_{*this,
              {.at = {120, 4545, 7905, 315}, .label = Text::EnterBackupName, .label_width = 2340}};
  Button save_{*this,
               {.at = {5475, 4980, 1215, 390}, .text = L"Save", .primary = true, .enabled = false}};
  Button cancel_{*this, {.at = {6810, 4980, 1215, 390}, .text = L"Cancel"}};
};

}  // namespace uninstaller
