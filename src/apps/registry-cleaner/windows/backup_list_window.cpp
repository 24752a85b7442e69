#include "apps/registry-cleaner/windows/backup_list_window.h"

#include <algorithm>
#include <functional>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "apps/registry-cleaner/windows/restore_manager_window.h"
#include "apps/registry-cleaner/windows/style.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/menu_bar.h"
#include "win/file.h"
#include "win/format.h"
#include "win/removal.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

using RowLook = ui::ListView::RowLook;

constexpr RowLook kNotRestored{.color = kBlue, .bold = true};
constexpr RowLook kRestored{.color = RGB(23, 164, 31)};
constexpr RowLook kLeftOut{.color = kRed};

// The file on a line of its own, why it stayed, and what became of its pair.
std::wstring LeftText(const BackupLeft& left) {
  std::wstring why;
  switch (left.why.code()) {
    case win::kNotAsListed:
      why = L"This is a link, and deleting it would delete the file that it leads to.";
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      why = L"Another program is using this file.";
      break;
    case win::kNotAFile:
      why = L"This is a named pipe, not a file.";
      break;
    default:
      why = left.why.Text();
  }
  return left.file + L"\r\n" + why + L" " +
         (left.listed ? L"Both files of the backup were kept."
                      : L"The rest of the backup was deleted.");
}

class BackupListWindow : public ui::Form {
 public:
  BackupListWindow(const ui::Form* owner, Session& session)
      : Form({.caption = Text::RestoreRegistryBackups,
              .size = kSize,
              .border = ui::Border::kSizable,
              .position = ui::Position::kCenterScreen}),
        owner_(owner),
        session_(session) {
    win::CreateFolders(BackupFolder()).Ignore();
    for (BackupFile& file : TidyAndListBackups(BackupFolder())) {
      rows_.push_back({std::move(file), rows_.size() + 1});
    }
    ShowMenuBar();
    list_.CellText = [this](int row, int column) { return CellText(rows_[row], column); };
    list_.CellLook = [this](int row, int) { return rows_[row].look; };
    list_.RowChecked = [this](int row) { return rows_[row].checked; };
    list_.RowToggled = [this](int row) {
      rows_[row].checked = !rows_[row].checked;
      list_.Select(row);
    };
    list_.ContextMenu = [this](POINT at) {
      if (!rows_.empty()) ui::ShowMenu(*this, Commands(), at);
    };
    list_.SetRowCount(rows_.size());
    if (!rows_.empty()) list_.Select(0);
  }

 private:
  static constexpr ui::Size kSize{6795, 4245};

  struct Row {
    BackupFile file;
    size_t number;
    bool checked = false;
    RowLook look = {};
  };

  static std::wstring CellText(const Row& row, int column) {
    if (column == 0) return win::Format(L"{} #{}", TextOf(Text::Backup), row.number);
    return column == 1 ? row.file.DateText() : row.file.SizeText();
  }

  // A restore answers while it loads each backup; only closing the window is taken meanwhile, and
  // stops it.
  ui::MenuItem OnRows(Text text, std::function<void()> command) {
    return {.text = text,
            .action =
                [this, command = std::move(command)] {
                  if (!restoring_) command();
                },
            .enabled = !rows_.empty() && !restoring_};
  }

  ui::Menu Commands() {
    return {OnRows(Text::CheckThisItem, [this] { CheckSelectedRow(list_, rows_, true); }),
            OnRows(Text::UncheckThisItem, [this] { CheckSelectedRow(list_, rows_, false); }),
            ui::kSeparator,
            OnRows(Text::CheckAll, [this] { CheckEveryRow(list_, rows_, true); }),
            OnRows(Text::UncheckAll, [this] { CheckEveryRow(list_, rows_, false); }),
            ui::kSeparator,
            OnRows(Text::RestoreBackups, [this] { RestoreFiles(); }),
            OnRows(Text::EditWithRestoreManager, [this] { EditRestoreMan(); }),
            ui::kSeparator,
            OnRows(Text::Delete, [this] { DeleteFiles(); }),
            ui::kSeparator,
            {Text::Close, [this] { Close(); }}};
  }

  void ShowMenuBar() { bar_.Set({{.text = Text::File, .children = Commands()}}); }

  bool RequireChecked() {
    const bool any = std::ranges::any_of(rows_, &Row::checked);
    if (!any) ui::ShowError(this, Text::NoBackupChecked);
    return any;
  }

  void RestoreFiles() {
    if (rows_.empty() || !RequireChecked()) return;
    progress_.SetMax(static_cast<int>(rows_.size()));
    progress_.SetValue(0);
    progress_.SetVisible(true);
    progress_.BringToFront();
    restoring_ = true;
    ShowMenuBar();
    bool any_opened = false;
    size_t failed = 0;
    for (Row& row : rows_) {
      row.look = row.checked ? kNotRestored : kLeftOut;
      list_.Invalidate();
      list_.Refresh();
      if (const auto backup = row.checked ? OpenBackup(*this, row.file.path) : std::nullopt) {
        any_opened = true;
        const size_t failures = RestoreAll(*backup);
        if (failures == 0) row.look = kRestored;
        failed += failures;
      }
      if (closed() || ui::Quitting()) return;
      progress_.SetValue(progress_.value() + 1);
    }
    restoring_ = false;
    ShowMenuBar();
    list_.Invalidate();
    if (failed > 0) {
      ui::ShowError(this, win::Format(L"{}: {}", TextOf(Text::ItemsCouldNotBeRestored), failed));
    } else if (any_opened) {
      ui::ShowInformation(this, Text::BackupsRestored);
    }
    progress_.SetVisible(false);
  }

  static size_t RestoreAll(const Backup& backup) {
    const ui::BusyCursor waiting;
    return std::count_if(backup.items.rbegin(), backup.items.rend(),
                         [](const BackupItem& item) { return !RestoreItem(item); });
  }

  void EditRestoreMan() {
    const int row = list_.selected();
    if (row < 0) return;
    Close();
    ShowRestoreManager(owner_, session_, rows_[row].file.path);
  }

  void DeleteFiles() {
    if (!RequireChecked() ||
        !ui::AskYesNo(this,
                      TextOf(Text::DeleteBackupsWarning) + L"\r\n" + TextOf(Text::ContinueQuestion),
                      {}, 0)) {
      return;
    }
    std::vector<std::wstring> left;
    std::erase_if(rows_, [&](const Row& row) {
      if (!row.checked) return false;
      const std::optional<BackupLeft> stayed = DeleteBackup(row.file.path);
      if (stayed) left.push_back(LeftText(*stayed));
      return !stayed || !stayed->listed;
    });
    list_.SetRowCount(rows_.size());
    if (left.empty()) return;
    // No more than a small screen has room for.
    constexpr size_t kMostNamed = 6;
    const size_t more = left.size() > kMostNamed ? left.size() - kMostNamed : 0;
    left.resize(left.size() - more);
    if (more) left.push_back(win::Format(L"... and {} more.", more));
    ui::ShowError(this, L"Not all of the ticked backups were deleted.\r\n\r\n" +
                            win::Join(left, L"\r\n\r\n"));
  }

  const ui::Form* owner_;
  Session& session_;
  std::vector<Row> rows_;
  bool restoring_ = false;
  ui::MenuBar bar_{*this};
  ui::ListView list_{*this,
                     {.at = {0, 0, kSize.width, kSize.height},
                      .columns = {{Text::BackupName}, {Text::DateAndTime}, {Text::FileSize}},
                      .check_boxes = true,
                      .border = false,
                      .anchor = ui::kAllEdges}};
  ui::ProgressBar progress_{*this,
                            {.at = {0, kSize.height - 260, kSize.width, 260},
                             .visible = false,
                             .anchor = ui::kAlongBottom}};
};

}  // namespace

void ShowBackupList(const ui::Form* owner, Session& session) {
  Present<BackupListWindow>(owner, owner, session);
}

}  // namespace registry_cleaner
