#include "apps/registry-cleaner/windows/restore_manager_window.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "apps/registry-cleaner/engine/restore.h"
#include "apps/registry-cleaner/windows/report_panel.h"
#include "common/advanced_registry.h"
#include "common/kstring.h"
#include "controls/link_label/link_label.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/list_columns.h"
#include "ui/menu_bar.h"
#include "ui/throttle.h"
#include "ui/timer.h"
#include "win/file.h"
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

// Like the commands, the words are not the language's.
constexpr wchar_t kNotRewritten[] =
    L"The backup holds items that could not be read whole, and they could not be taken over "
    L"into the new files exactly. The backup files were left as they were.";

// What became of the pair, and the file that the rewrite stopped at, on a line of its own, and why.
std::wstring NotRewrittenText(win::Status status, const RewriteStop& stop) {
  std::wstring text =
      L"The backup could not be written anew. " +
      std::wstring(stop.annotated_written
                       ? L"Only its annotated file was written anew; its \".reg\" file was left "
                         L"as it was."
                       : L"The backup files were left as they were.");
  if (stop.file.empty()) return text + L"\r\n\r\n" + status.Text();
  text += L"\r\n\r\n" + stop.file + L"\r\n";
  switch (status.code()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return text + L"Another program is using this file.";
    case ERROR_ACCESS_DENIED:
      // As a rename over a file that another program holds open gives.
      return text + (win::Attributes(stop.file).value_or(0) & FILE_ATTRIBUTE_READONLY
                         ? L"This file is read-only."
                         : L"Access to this file was denied: another program may be using it.");
    default:
      return text + status.Text();
  }
}

// The list shows no more of a text: no column is so wide, and a damaged line may hold megabytes,
// which each paint and each fitting of the columns would go through.
constexpr size_t kLongestCell = 1024;

std::wstring_view CellPart(const std::wstring& text) {
  return std::wstring_view(text).substr(0, kLongestCell);
}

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

constexpr int kClientWidth = 8295;
constexpr int kClientHeight = 5745;
constexpr int kBarHeight = 260;
constexpr int kStripHeight = 375;
constexpr int kLinkGap = 500;

// A link that the keyboard reaches too, as wide as its text.
class FooterLink : public controls::LinkLabel {
 public:
  FooterLink(ui::Form& form, int left, Text caption, const ui::Caption& tooltip = {})
      : LinkLabel(form, {.at = {left, kClientHeight - kStripHeight + 90, 1440, 240},
                         .text = caption,
                         .font = kLinkFont,
                         .color = kBlue,
                         .auto_size = true,
                         .focus_ring = ui::kAccent,
                         .tooltip = tooltip,
                         .anchor = ui::kBottomLeft}) {}

  // Puts the link a gap right of where the text of the other one ends.
  void Follow(const FooterLink& before) {
    const ui::Box other = before.bounds();
    Move(other.left + other.width + kLinkGap, other.top);
  }
};

constexpr int kFinishLeft = 2520;

class RestoreManagerWindow : public ui::Form {
 public:
  RestoreManagerWindow(Session& session, std::wstring reg_file)
      : Form({.caption = win::Format(L"{} - {} {}", session.product.application_name,
                                     TextOf(Text::RestoreManager), kRestoreManagerVersion),
              .size = {kClientWidth, kClientHeight},
              .border = ui::Border::kSizable,
              .position = ui::Position::kCenterScreen}),
        session_(session),
        reg_file_(std::move(reg_file)) {
    ShowMenuBar();
    check_all_.Click = AfterLoad([this] { CheckEveryRow(list_, rows_, true); });
    uncheck_all_.Click = AfterLoad([this] { CheckEveryRow(list_, rows_, false); });
    restore_.Click = AfterLoad([this] { RestoreChecked(); });
    finish_.Click = AfterLoad([this] { ShowReport(); });
    exit_.Click = [this] { Close(); };
    uncheck_all_.Follow(check_all_);
    restore_.Follow(uncheck_all_);
    for (FooterLink* link : {&check_all_, &uncheck_all_, &restore_, &finish_, &exit_}) {
      link->SetVisible(false);
    }
    start_.Tick = [this] { ShowRestore(); };
    KeyPreview = [this](ui::Key& key) { FollowKeys(key.code); };
    Resize = [this] { FitColumns(); };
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

  // Closing the window stops a load; every other command waits for its end.
  std::function<void()> AfterLoad(std::function<void()> command) {
    return [this, command = std::move(command)] {
      if (!loading_) command();
    };
  }

  ui::MenuItem OnRows(const ui::Caption& text, std::function<void()> command) {
    return {.text = text, .action = AfterLoad(std::move(command)), .enabled = !loading_};
  }

  // The rows come in as they are read, and the window answers all the while.
  void ShowRestore() {
    start_.Stop();
    if (std::exchange(load_started_, true)) return;
    loading_ = true;
    ShowMenuBar();
    // A long line, or a long run of comments, is read a piece at a time, and the rows before it
    // are shown meanwhile as between items.
    ui::Pump pump;
    const BackupReader* listing = nullptr;
    std::optional<BackupReader> reader = BackupReader::Open(reg_file_, [&, this] {
      if (pump.Poll() && listing && !closed()) ShowLoadProgress(listing->declared_count());
      return !closed() && !ui::Quitting();
    });
    if (!reader) {
      loading_ = false;
      if (closed() || ui::Quitting()) return;
      ui::ShowError(this, Text::BackupFileInvalid);
      return Close();
    }
    path_ = reader->path();
    older_ = reader->format() == Backup::Format::kOlder;
    SetUpList();
    listing = &*reader;
    Load(*reader, pump);
    loading_ = false;
    if (closed()) return;
    read_digest_ = reader->digest();
    total_ = rows_.size();
    ShowMenuBar();
    for (FooterLink* link : {&check_all_, &uncheck_all_, &restore_}) link->SetVisible(true);
  }

  void Load(BackupReader& reader, ui::Pump& pump) {
    // Fitting the columns reads every row, and the list's repaint at each change of width costs
    // more with each row it holds: so it runs less often as the list grows, and before new rows
    // are shown.
    ui::Throttle fitting;
    while (std::optional<ParsedLine> parsed = reader.Next()) {
      // The message about a line comes with the rows before it in view.
      if (parsed->missing_fields > 0) {
        FitColumns();
        ShowLoadProgress(reader.declared_count());
        // Painted, and what waits answered, before the message box takes its time to show.
        ui::RunPendingMessages();
        if (closed() || ui::Quitting()) return;
      }
      for (int field = 0; field < parsed->missing_fields; ++field) {
        common::ShowMissingFieldError(parsed->separators);
      }
      const int image = RiskImage(parsed->item);
      rows_.push_back({std::move(parsed->item), image});
      if (pump.Poll() && !closed()) {
        // Each step paints the list there and then, so what came in meanwhile is answered before
        // the next one.
        fitting.Run([this] { FitColumns(); });
        ui::RunPendingMessages();
        if (closed()) return;
        ShowLoadProgress(reader.declared_count());
        ui::RunPendingMessages();
      }
      if (closed() || ui::Quitting()) return;
    }
    // The reader stops in the middle of a line when the window closes.
    if (closed() || ui::Quitting()) return;
    FitColumns();
    ShowLoadProgress(reader.declared_count());
  }

  void FitColumns() {
    const size_t first = older_ ? 1 : 0;
    const size_t last = older_ ? std::size(kCells) - 1 : std::size(kCells);
    std::vector<std::wstring_view> longest(last - first);
    for (const Row& row : rows_) {
      for (size_t cell = first; cell < last; ++cell) {
        const std::wstring_view text = CellPart(row.item.*kCells[cell]);
        if (text.size() > longest[cell - first].size()) longest[cell - first] = text;
      }
    }
    ui::SizeListViewColumns(list_, longest);
  }

  // The bar shows once the header has given the count, and stays.
  void ShowLoadProgress(int declared_count) {
    if (declared_count > 0 && !progress_.visible()) {
      progress_.SetMax(declared_count);
      progress_.SetVisible(true);
      const ui::Box& list = list_.bounds();
      list_.SetSize(list.width, progress_.bounds().top - list.top);
    }
    const int shown = static_cast<int>(rows_.size());
    if (declared_count >= shown) progress_.SetValue(shown);
    list_.SetRowCount(rows_.size());
    if (visible() && shown > 0) list_.EnsureVisible(shown - 1);
  }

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
      return std::wstring(CellPart(rows_[row].item.*kCells[older_ ? column + 1 : column]));
    };
    list_.CellLook = [this](int row, int column) {
      return ui::ListView::RowLook{column == 0 ? rows_[row].color : CLR_DEFAULT};
    };
    list_.RowChecked = [this](int row) { return rows_[row].checked; };
    list_.RowToggled = [this](int row) { rows_[row].checked = !rows_[row].checked; };
    list_.ContextMenu = [this](POINT at) {
      if (check_all_.visible() && !rows_.empty()) ui::ShowMenu(*this, Commands(), at);
    };
  }

  void ShowRows() {
    list_.SetRowCount(rows_.size());
    FitColumns();
  }

  ui::Menu Commands() {
    ui::Menu menu = {
        OnRows(Text::CheckThisItem, [this] { CheckSelectedRow(list_, rows_, true); }),
        OnRows(Text::UncheckThisItem, [this] { CheckSelectedRow(list_, rows_, false); }),
        ui::kSeparator,
        OnRows(Text::CheckAll, [this] { CheckEveryRow(list_, rows_, true); }),
        OnRows(Text::UncheckAll, [this] { CheckEveryRow(list_, rows_, false); }),
        ui::kSeparator,
        OnRows(Text::RestoreCheckedItems, [this] { RestoreChecked(); })};
    if (maintenance_) {
      menu.push_back(
          OnRows(L"&Delete Checked Items", [this] { DeleteChecked(/*rewrite=*/false); }));
      menu.push_back(OnRows(L"&Delete && Update", [this] { DeleteChecked(/*rewrite=*/true); }));
    }
    menu.insert(menu.end(), {ui::kSeparator,
                             OnRows(Text::JumpToRegistryEditor, [this] { Jump(); }),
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
    // Exit lies on the same spot: after the report the menu can restore again.
    for (FooterLink* link : {&check_all_, &uncheck_all_, &restore_, &exit_}) {
      link->SetVisible(false);
    }
    PlaceFinishAndExit(/*in_row=*/false);
    finish_.SetVisible(true);
    finish_.Focus();
    ui::ShowInformation(this, Text::OperationFinished);
  }

  void DeleteChecked(bool rewrite) {
    if (older_ || !RequireChecked(Text::NoItemsToDelete)) return;
    Apply(DeleteItem, {{L"Deleted", kGreen}, {L"Not Deleted", kBlue}, {L"Ignored", kBlue}});
    RewriteStop stop;
    const win::Status status = rewrite ? RewriteBackupPair(stop) : win::Status();
    if (status) {
      ui::ShowInformation(this, Text::OperationFinished);
    } else if (status == kCannotCarry) {
      ui::ShowError(this, kNotRewritten);
    } else if (path_.empty()) {
      ui::ShowError(this, Text::BackupPathEmpty, L"Registry Backup");
    } else {
      ui::ShowError(this, NotRewrittenText(status, stop));
    }
  }

  win::Status RewriteBackupPair(RewriteStop& stop) {
    std::vector<BackupItem> items;
    for (const Row& row : rows_) items.push_back(row.item);
    return RewriteBackup(path_, items, read_digest_, session_.Origin(), &stop);
  }

  void ShowReport() {
    // A second restore counts its items again.
    report_.SetTotals({total_, ignored_, failed_, done_, total_ - std::min(done_, total_)});
    // The bar stays as the load or the restore left it, until the window closes.
    list_.SetVisible(false);
    report_.SetVisible(true);
    finish_.SetVisible(false);
    PlaceFinishAndExit(/*in_row=*/false);
    exit_.SetVisible(true);
    exit_.Focus();
  }

  // Finish and Exit share one spot while only one of them shows; beside all five links they
  // follow Restore, or their texts would lie over each other and over Restore's.
  void PlaceFinishAndExit(bool in_row) {
    const int top = check_all_.bounds().top;
    if (!in_row) {
      finish_.Move(kFinishLeft, top);
      exit_.Move(kFinishLeft, top);
      return;
    }
    finish_.Follow(restore_);
    exit_.Follow(finish_);
  }

  void FollowKeys(UINT key) {
    keys_seen_ = key == kMaintenanceKeys[keys_seen_] ? keys_seen_ + 1 : key == kMaintenanceKeys[0];
    if (keys_seen_ < std::size(kMaintenanceKeys)) return;
    keys_seen_ = 0;
    maintenance_ = true;
    ShowMenuBar();
    PlaceFinishAndExit(/*in_row=*/true);
    for (FooterLink* link : {&check_all_, &uncheck_all_, &restore_, &finish_, &exit_}) {
      link->SetVisible(true);
    }
  }

  Session& session_;
  const std::wstring reg_file_;
  std::wstring path_;
  uint64_t read_digest_ = 0;  // Of the annotated file as the load read it.
  bool older_ = false;
  bool load_started_ = false;
  bool loading_ = false;
  size_t total_ = 0;
  size_t done_ = 0;
  size_t failed_ = 0;
  size_t ignored_ = 0;
  size_t keys_seen_ = 0;
  bool maintenance_ = false;
  std::vector<Row> rows_;

  ui::Timer start_{*this, {.interval_ms = 200, .running = true}};
  ui::MenuBar bar_{*this};
  ui::ImageList images_ = RiskImages();
  ui::ListView list_{
      *this,
      {.at = Px(0, 0, 553, 358), .check_boxes = true, .border = false, .anchor = ui::kAllEdges}};
  ui::ProgressBar progress_{
      *this,
      {.at = {0, kClientHeight - kStripHeight - kBarHeight, kClientWidth - 30, kBarHeight},
       .visible = false,
       .anchor = ui::kAlongBottom}};
  ReportPanel report_{*this,
                      {3120, 1560, 4575, 2895},
                      {{Mark::kItems, Text::TotalBackupItems},
                       {Mark::kIgnored, Text::ItemsIgnored},
                       {Mark::kFailed, Text::ItemsCouldNotBeRestored},
                       {Mark::kDone, Text::ItemsRestored},
                       {Mark::kOpen, Text::ItemsNotRestored}},
                      2880};
  ui::Footer footer_{*this, 25};
  FooterLink check_all_{*this, 120, Text::CheckAll, L"Check all the errors in the list"};
  FooterLink uncheck_all_{*this, 120, Text::UncheckAll, Text::UncheckAllTip};
  FooterLink restore_{*this, 120, Text::Restore};
  // Only one of the two shows at a time.
  FooterLink finish_{*this, kFinishLeft, Text::FinishLink};
  FooterLink exit_{*this, kFinishLeft, Text::Exit};
};

}  // namespace

std::optional<Backup> OpenBackup(const ui::Form& owner, const std::wstring& reg_file) {
  ui::Pump pump;
  bool stopped = false;
  std::optional<Backup> backup = LoadBackup(reg_file, [&] {
    pump.Poll();
    stopped = owner.closed() || ui::Quitting();
    return !stopped;
  });
  if (stopped) return std::nullopt;
  if (!backup) {
    ui::ShowError(&owner, Text::BackupFileInvalid);
    return std::nullopt;
  }
  for (const int separators : backup->missing_fields) common::ShowMissingFieldError(separators);
  return backup;
}

bool RestoreItem(const BackupItem& item) { return Succeeded(RestoreRegistryKey(item), item); }

void ShowRestoreManager(const ui::Form* owner, Session& session, const std::wstring& reg_file) {
  RestoreManagerWindow(session, reg_file).ShowModal(owner);
}

}  // namespace registry_cleaner
