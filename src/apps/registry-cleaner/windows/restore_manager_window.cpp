#include "apps/registry-cleaner/windows/restore_manager_window.h"

#include <algorithm>

#include "apps/registry-cleaner/engine/restore.h"
#include "apps/registry-cleaner/windows/report_panel.h"
#include "common/advanced_registry.h"
#include "common/kstring.h"
#include "controls/link_label/link_label.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/list_columns.h"
#include "ui/menu_bar.h"
#include "win/format.h"

namespace registry_cleaner {
namespace {

// Pressed one after the other, these keys bring up the two delete commands.
constexpr UINT kMaintenanceKeys[] = {VK_F6, VK_F7, VK_F8};

// Painting the progress bar takes longer than restoring a row.
constexpr size_t kRowsPerStep = 32;

constexpr std::wstring BackupItem::*kCells[] = {&BackupItem::risk_level, &BackupItem::root,
                                                &BackupItem::sub_key,    &BackupItem::value_name,
                                                &BackupItem::value_data, &BackupItem::description};

bool Succeeded(win::Status status, const BackupItem& item) {
  // This shows the suite's message for a malformed key path.
  if (status.code() == ERROR_BAD_PATHNAME) common::SplitKeyPath(KeyPathText(item));
  return status.ok();
}

bool DeleteItem(const BackupItem& item) { return Succeeded(DeleteRegistryEntry(item), item); }

int RiskImage(const BackupItem& item) {
  for (const Risk risk : {Risk::kLow, Risk::kMedium, Risk::kHigh}) {
    if (item.risk_level == TextOf(RiskText(risk))) return static_cast<int>(risk);
  }
  return I_IMAGENONE;
}

// A link that the keyboard reaches too.
class FooterLink : public controls::LinkLabel {
 public:
  FooterLink(ui::Form& form, int left, Text caption, const ui::Caption& tooltip = {})
      : LinkLabel(form, {.at = Px(left, 363, 96, 16),
                         .text = caption,
                         .font = kLinkFont,
                         .color = kBlue,
                         .focus_ring = ui::kAccent,
                         .tooltip = tooltip,
                         .anchor = ui::kBottomLeft}) {}
};

class RestoreManagerWindow : public ui::Form {
 public:
  RestoreManagerWindow(Session& session, Backup backup)
      : Form({.caption = win::Format(L"{} - {} {}", session.product.application_name,
                                     TextOf(Text::RestoreManager), kRestoreManagerVersion),
              .size = {8295, 5745},
              .border = ui::Border::kSizable,
              .position = ui::Position::kCenterScreen}),
        session_(session),
        path_(backup.path),
        older_(backup.format == Backup::Format::kOlder),
        declared_count_(backup.declared_count),
        total_(backup.items.size()) {
    for (BackupItem& item : backup.items) {
      const int image = RiskImage(item);
      rows_.push_back({std::move(item), image});
    }
    ShowMenuBar();
    SetUpList();
    progress_.SetMax(std::max(declared_count_, 1));
    progress_.SetValue(static_cast<int>(total_));
    check_all_.Click = [this] { CheckEveryRow(list_, rows_, true); };
    uncheck_all_.Click = [this] { CheckEveryRow(list_, rows_, false); };
    restore_.Click = [this] { RestoreChecked(); };
    finish_.Click = [this] { ShowReport(); };
    exit_.Click = [this] { Close(); };
    finish_.SetVisible(false);
    exit_.SetVisible(false);
    KeyPreview = [this](ui::Key& key) { FollowKeys(key.code); };
    Resize = [this] { ui::SizeListViewColumns(list_); };
  }

 private:
  using Mark = ReportPanel::Mark;

  struct Row {
    BackupItem item;
    int image;
    bool checked = false;
    COLORREF color = CLR_DEFAULT;
  };

  // What takes the place of a row's risk level.
  struct Outcome {
    ui::Caption text;
    COLORREF color;
  };
  struct Outcomes {
    Outcome done;
    Outcome failed;
    Outcome ignored;
  };

  void SetUpList() {
    std::vector<ui::ListView::Column> columns = EntryColumns();
    if (older_) {
      // That format has neither risk level nor description.
      columns = {columns.begin() + 1, columns.end() - 1};
    } else {
      list_.SetImages(images_.get());
      list_.RowImage = [this](int row) { return rows_[row].image; };
    }
    list_.SetColumns(columns);
    list_.CellText = [this](int row, int column) {
      return rows_[row].item.*kCells[older_ ? column + 1 : column];
    };
    list_.CellLook = [this](int row, int column) {
      return ui::ListView::RowLook{column == 0 ? rows_[row].color : CLR_DEFAULT};
    };
    list_.RowChecked = [this](int row) { return rows_[row].checked; };
    list_.RowToggled = [this](int row) { rows_[row].checked = !rows_[row].checked; };
    list_.ContextMenu = [this](POINT at) {
      if (check_all_.visible() && !rows_.empty()) ui::ShowMenu(*this, Commands(), at);
    };
    ShowRows();
  }

  void ShowRows() {
    list_.SetRowCount(rows_.size());
    ui::SizeListViewColumns(list_);
  }

  ui::Menu Commands() {
    ui::Menu menu = {{Text::CheckThisItem, [this] { CheckSelectedRow(list_, rows_, true); }},
                     {Text::UncheckThisItem, [this] { CheckSelectedRow(list_, rows_, false); }},
                     ui::kSeparator,
                     {Text::CheckAll, [this] { CheckEveryRow(list_, rows_, true); }},
                     {Text::UncheckAll, [this] { CheckEveryRow(list_, rows_, false); }},
                     ui::kSeparator,
                     {Text::RestoreCheckedItems, [this] { RestoreChecked(); }}};
    if (maintenance_) {
      menu.push_back({L"&Delete Checked Items", [this] { DeleteChecked(/*rewrite=*/false); }});
      menu.push_back({L"&Delete && Update", [this] { DeleteChecked(/*rewrite=*/true); }});
    }
    menu.insert(menu.end(), {ui::kSeparator,
                             {Text::JumpToRegistryEditor, [this] { Jump(); }},
                             ui::kSeparator,
                             {Text::Exit, [this] { Close(); }}});
    return menu;
  }

  void ShowMenuBar() { bar_.Set({{.text = Text::Options, .children = Commands()}}); }

  void Jump() {
    const int row = list_.selected();
    if (row >= 0) JumpToRegistryKey(*this, KeyPathText(rows_[row].item));
  }

  bool RequireChecked(Text when_empty) {
    const bool any = std::ranges::any_of(rows_, &Row::checked);
    if (!any) ui::ShowError(this, rows_.empty() ? when_empty : Text::NoItemChecked);
    return any;
  }

  // Counts and marks every row. In the older format a row that is done leaves the list instead.
  void Apply(bool (*action)(const BackupItem&), const Outcomes& outcomes) {
    const ui::BusyCursor waiting;
    progress_.SetMax(static_cast<int>(rows_.size()));
    std::vector<bool> finished(rows_.size());
    for (size_t index = rows_.size(); index-- > 0;) {
      Row& row = rows_[index];
      const bool done = finished[index] = row.checked && action(row.item);
      ++(done ? done_ : row.checked ? failed_ : ignored_);
      if (index % kRowsPerStep == 0) progress_.SetValue(static_cast<int>(rows_.size() - index));
      if (older_) continue;
      const Outcome& outcome = done          ? outcomes.done
                               : row.checked ? outcomes.failed
                                             : outcomes.ignored;
      row.item.risk_level = outcome.text;
      row.color = outcome.color;
    }
    if (older_) std::erase_if(rows_, [&](const Row& row) { return finished[&row - rows_.data()]; });
    ShowRows();
  }

  void RestoreChecked() {
    if (!RequireChecked(Text::NoItemsToRestore)) return;
    Apply(RestoreItem, {{Text::OutcomeRestored, kGreen},
                        {Text::OutcomeNotRestored, kRed},
                        {Text::OutcomeIgnored, kBlue}});
    for (FooterLink* link : {&check_all_, &uncheck_all_, &restore_}) link->SetVisible(false);
    finish_.SetVisible(true);
    finish_.Focus();
    ui::ShowInformation(this, Text::OperationFinished);
  }

  void DeleteChecked(bool rewrite) {
    if (older_ || !RequireChecked(Text::NoItemsToDelete)) return;
    Apply(DeleteItem, {{L"Deleted", kGreen}, {L"Not Deleted", kBlue}, {L"Ignored", kBlue}});
    const win::Status status = rewrite ? RewriteBackupPair() : win::Status();
    if (status) {
      ui::ShowInformation(this, Text::OperationFinished);
    } else if (path_.empty()) {
      ui::ShowError(this, Text::BackupPathEmpty, L"Registry Backup");
    } else {
      ui::ShowError(this, status.Text());
    }
  }

  win::Status RewriteBackupPair() const {
    std::vector<BackupItem> items;
    for (const Row& row : rows_) items.push_back(row.item);
    return DoBackUP(path_, items, session_.Origin());
  }

  void ShowReport() {
    // A second restore counts its items again.
    report_.SetTotals({total_, ignored_, failed_, done_, total_ - std::min(done_, total_)});
    list_.SetVisible(false);
    progress_.SetVisible(false);
    report_.SetVisible(true);
    finish_.SetVisible(false);
    exit_.SetVisible(true);
    exit_.Focus();
  }

  void FollowKeys(UINT key) {
    keys_seen_ = key == kMaintenanceKeys[keys_seen_] ? keys_seen_ + 1 : key == kMaintenanceKeys[0];
    if (keys_seen_ < std::size(kMaintenanceKeys)) return;
    keys_seen_ = 0;
    maintenance_ = true;
    ShowMenuBar();
    for (FooterLink* link : {&check_all_, &uncheck_all_, &restore_, &finish_, &exit_}) {
      link->SetVisible(true);
    }
  }

  Session& session_;
  const std::wstring path_;
  const bool older_;
  const int declared_count_;
  const size_t total_;
  size_t done_ = 0;
  size_t failed_ = 0;
  size_t ignored_ = 0;
  size_t keys_seen_ = 0;
  bool maintenance_ = false;
  std::vector<Row> rows_;

  ui::MenuBar bar_{*this};
  ui::ImageList images_ = RiskImages();
  ui::ListView list_{*this,
                     {.at = Px(0, 0, 553, declared_count_ > 0 ? 341 : 358),
                      .check_boxes = true,
                      .border = false,
                      .anchor = ui::kAllEdges}};
  ui::ProgressBar progress_{
      *this,
      {.at = Px(0, 341, 553, 17), .visible = declared_count_ > 0, .anchor = ui::kAlongBottom}};
  ReportPanel report_{*this,
                      Px(124, 72, 305, 193),
                      {{Mark::kItems, Text::TotalBackupItems},
                       {Mark::kIgnored, Text::ItemsIgnored},
                       {Mark::kFailed, Text::ItemsCouldNotBeRestored},
                       {Mark::kDone, Text::ItemsRestored},
                       {Mark::kOpen, Text::ItemsNotRestored}}};
  ui::Footer footer_{*this, 25};
  FooterLink check_all_{*this, 8, Text::CheckAll, L"Check all the errors in the list"};
  FooterLink uncheck_all_{*this, 112, Text::UncheckAll, Text::UncheckAllTip};
  FooterLink restore_{*this, 216, Text::Restore};
  FooterLink finish_{*this, 344, Text::FinishLink};
  FooterLink exit_{*this, 452, Text::Exit};
};

}  // namespace

std::optional<Backup> OpenBackup(const ui::Form* owner, const std::wstring& reg_file) {
  std::optional<Backup> backup = LoadBackup(reg_file);
  if (!backup) {
    ui::ShowError(owner, Text::BackupFileInvalid);
    return std::nullopt;
  }
  for (const int separators : backup->missing_fields) common::ShowMissingFieldError(separators);
  return backup;
}

bool RestoreItem(const BackupItem& item) { return Succeeded(RestoreRegistryKey(item), item); }

void ShowRestoreManager(const ui::Form* owner, Session& session, const std::wstring& reg_file) {
  if (auto backup = OpenBackup(owner, reg_file)) {
    RestoreManagerWindow(session, std::move(*backup)).ShowModal(owner);
  }
}

}  // namespace registry_cleaner
