#include "apps/uninstaller/backup_window.h"

#include "apps/uninstaller/backups.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/remove.h"

namespace uninstaller {
namespace {

constexpr wchar_t kRestoreHint[] = L"Please double click for Export backup to Registry";
constexpr wchar_t kShowPrevious[] = L"Show all previous Backups keys";

}  // namespace

BackupWindow::BackupWindow(std::optional<EntryId> entry)
    : Form({.caption = Text::Backup,
            .size = {8145, 5490},
            .frame_included = true,
            .border = ui::Border::kDialog,
            .back = ui::kFooterGray}),
      entry_(std::move(entry)) {
  win::CreateFolders(BackupFolder()).Ignore();  // Saving tries again, and reports.

  tree_.SetImages(images_.get());
  tree_.SetTooltip(kRestoreHint);
  tree_.SelectionChanged = [this] { ShowChosenBackup(); };
  tree_.NodeActivated = [this] { RestoreChosenBackup(); };
  tree_.ContextMenu = [this](POINT at) {
    ShowMenu(*this,
             {{Text::ExportBackupRegistry, [this] { RestoreChosenBackup(); }},
              {Text::DeleteFileBackup, [this] { DeleteChosenBackup(); }},
              ui::kSeparator,
              {Text::Refresh, [this] { FillTree(); }}},
             at);
  };

  previous_.Click = [this] {
    previous_.SetText(kShowPrevious);
    all_.SetChecked(false);
    all_.SetEnabled(!previous_.checked());
    previous_.checked() ? ShowPreviousBackups() : ShowEntry();
  };
  all_.Click = [this] {
    previous_.SetText(kShowPrevious);
    all_.checked() ? ShowAllEntries() : ShowEntry();
  };

  name_.box.SetTooltip(L"Write file name for save");
  name_.box.Change = [this] { save_.SetEnabled(!name_.box.text().empty()); };
  name_.box.Focus();
  save_.Click = [this] { Save(); };
  cancel_.Click = [this] { Close(IDCANCEL); };
  SetDefault(save_);
  ui::DragByBackground(*this);
  Shown = [this] { ShowEntry(); };
}

void BackupWindow::ClearExport() {
  export_.SetText(L"");
  too_long_to_show_.clear();
}

void BackupWindow::ShowExport(const win::Result<std::wstring>& text) {
  if (!Succeeded(*this, text.status())) return;
  if (!LoadText(export_, *text, kLongestText, TextOf(Text::Backup))) too_long_to_show_ = *text;
}

void BackupWindow::ShowEntry() {
  ClearTree();
  ClearExport();
  information_.SetText(L">> Backup For : " +
                       (entry_ ? ReadNameAndCommand(*entry_).display_name : L""));
  if (entry_) ShowExport(ExportEntry(*entry_));
}

void BackupWindow::ShowAllEntries() {
  ClearTree();
  ClearExport();
  information_.SetText(L"All Uninstall (Key) on registry");
  name_.box.SetText(L"");
  const ui::BusyCursor busy;
  ShowExport(ExportAllEntries());
}

void BackupWindow::ShowPreviousBackups() {
  FillTree();
  ClearExport();
  information_.SetText(kRestoreHint);
  name_.box.SetText(L"Show current key");
}

void BackupWindow::Save() {
  std::wstring text = export_.text();
  if (text.empty()) text = too_long_to_show_;
  if (text.empty()) return ShowFailure(*this, Text::NothingToSave);
  const auto path = BackupPathFor(name_.box.text());
  if (!path) {
    return ShowFailure(*this,
                       L"No file can have this name. It must not contain \\ / : * ? \" < > or |.");
  }
  if (win::Exists(*path) &&
      !ui::AskYesNo(this, TextOf(Text::BackupExists) + L"\r\n" + TextOf(Text::ReplaceQuestion),
                    Text::Notification, MB_ICONINFORMATION)) {
    return;
  }
  if (!Succeeded(*this, SaveBackup(*path, text))) return;
  ClearExport();
  name_.box.Focus();
  name_.box.SetText(L"");
}

void BackupWindow::ClearTree() {
  tree_.Select(nullptr);  // Else the selection would wander over the nodes as they go.
  tree_.Clear();
}

void BackupWindow::FillTree() {
  ClearTree();
  backups_ = ListBackups();
  const ui::TreeView::Node root = tree_.Add({.text = Text::BackupTreeRoot, .image = kFolder});
  LPARAM number = 0;
  for (const std::wstring& path : backups_) {
    tree_.Add({.text = win::FileName(path),
               .parent = root,
               .data = ++number,
               .image = kFile,
               .selected_image = kChosenFile});
  }
  tree_.Expand(root);
}

std::optional<std::wstring> BackupWindow::ChosenBackup() const {
  const LPARAM number = tree_.data(tree_.selected());
  return number ? std::optional(backups_[number - 1]) : std::nullopt;
}

void BackupWindow::ShowChosenBackup() {
  if (!tree_.selected()) return;
  ClearExport();
  if (const auto path = ChosenBackup()) LoadFile(export_, *path).Ignore();
}

void BackupWindow::RestoreChosenBackup() {
  const auto path = ChosenBackup();
  if (!path) return ui::ShowWarning(this, Text::NoBackupSelected);
  win::ShellOpen(*path).Ignore();  // The registry editor asks and reports by itself.
}

void BackupWindow::DeleteChosenBackup() {
  const auto path = ChosenBackup();
  if (!path) return ShowFailure(*this, Text::BackupNotDeleted);
  if (!ui::AskYesNo(this, TextOf(Text::DeleteBackupQuestion) + win::FileName(*path) + L"?",
                    Text::DeleteBackupTitle, MB_ICONINFORMATION)) {
    return;
  }
  if (!win::Remove(*path).gone()) return ShowFailure(*this, Text::BackupNotDeleted);
  ClearExport();
  FillTree();
}

}  // namespace uninstaller
