/*
 * Lists the registered extensions, shows the details of the selected one and leads on to the verb
 * editor and the backup. The constructor wires the controls and defers Load, which fills `rows_`
 * behind the splash window and then shows this one. From then on `rows_` keeps its length, and a
 * list row is an index into it. The page and the editor share one place, and OpenEditor and
 * CloseEditor swap them.
 */
#include "apps/file-types/main_window.h"

#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/format.h"
#include "win/text.h"

namespace file_types {
namespace {

constexpr int kFirstSelectedRow = 4;

}  // namespace

MainWindow::MainWindow()
    : Form({.caption = Text::LoadingPleaseWait,
            .size = {kPage.width, kPage.bottom()},
            .position = ui::Position::kCenterScreen}) {
  footer_.SetVisible(false);
  // In the order of ShowDetails.
  const ui::Caption captions[] = {Text::FileExtension,   Text::FileType,
                                  RegistryKeyHeading(),  Text::ContentTypeMime,
                                  Text::DefaultIconFile, L"Default Action"};
  // Six lines, 23 pixels apart, start at 294 and end at 425, inside the card that spans 280 to
  // 436.
  int top = 294;
  for (const ui::Caption& caption : captions) {
    // A deque does not move its elements when it grows at the end, so the controls stay where they
    // were built.
    captions_.emplace_back(page_, ui::Label::Args{.at = ui::Px(104, top, 136, 16),
                                                  .text = caption,
                                                  .font = ui::kBoldFont,
                                                  .overflow = ui::Overflow::kShrink});
    values_
        .emplace_back(page_, ui::Edit::Args{.at = ui::Px(248, top, 480, 16),
                                            .color = ui::kInk,
                                            .back = ui::kAccentPale,
                                            .read_only = true,
                                            .border = false})
        .SetTabStop(false);
    top += 23;
  }

  list_.SetImages(common::SystemImageList(common::IconSize::kSmall));
  list_.CellText = [this](int row, int column) {
    // Drops the period, which ListExtensions guarantees as the first character.
    return column == 0 ? rows_[row].extension.substr(1) : ShellTypeOf(row).name;
  };
  list_.RowImage = [this](int row) { return ShellTypeOf(row).icon; };
  list_.SelectionChanged = [this] { ShowDetails(); };
  list_.RowClick = [this] { ShowDetails(); };
  list_.RowActivated = [this] { OpenEditor(); };
  list_.ContextMenu = [this](POINT at) {
    const bool selected = list_.selected() >= 0;
    ShowMenu(*this,
             {{Text::WindowsContextMenu, [this] { OpenEditor(); }, selected},
              {Text::BackupRegistryEntry, [this] { Backup(); }, selected},
              {Text::Exit, [this] { Close(); }}},
             at);
  };
  edit_.Click = [this] { OpenEditor(); };
  exit_.Click = [this] { Close(); };
  editor_.Done = [this] { CloseEditor(); };
  // Load pumps messages while it reads, so it is deferred rather than called from the constructor.
  Defer([this] { Load(); });
}

void MainWindow::Load() {
  SplashWindow splash;
  // Closing the splash window closes this one; `on_key` then returns false, the listing stops, and
  // Load returns before anything is shown.
  splash.Closed = [this] { Close(); };
  splash.Show();
  ui::RunPendingMessages();
  ui::Pump pump;
  size_t count = 0;
  pump.Tick = [&] { splash.ShowPercent(LoadingPercent(count)); };
  const auto on_key = [&](size_t found) {
    count = found;
    pump.Poll();
    return !closed();
  };
  for (std::wstring& extension : ListExtensions(on_key)) rows_.push_back({std::move(extension)});
  if (closed()) return;
  // Shows the final count, which the last poll may have missed.
  pump.Tick();

  SetText(win::Format(L"File Types   -   {} registered file extensions", rows_.size()));
  list_.SetRowCount(rows_.size());
  list_.Select(kFirstSelectedRow);
  // The list may have too few rows for the one selected above.
  edit_.SetEnabled(list_.selected() >= 0);
  Show();
}

const common::ShellFileType& MainWindow::ShellTypeOf(int row) {
  Row& wanted = rows_[row];
  // Each extension is looked up once, on first need, and then kept. The returned reference stays
  // valid because `rows_` no longer grows after Load.
  if (!wanted.shell) wanted.shell = common::DescribeExtension(wanted.extension);
  return *wanted.shell;
}

std::optional<FileType> MainWindow::SelectedType() const {
  const int row = list_.selected();
  // Reads the registry anew on each call, so details, editor and backup start from what is stored
  // now.
  return row < 0 ? std::nullopt : std::optional(ReadFileType(rows_[row].extension));
}

void MainWindow::ShowDetails() {
  const int row = list_.selected();
  // Without a selection, empty values clear the fields.
  const FileType type = SelectedType().value_or(FileType{});
  const common::ShellFileType shell = row < 0 ? common::ShellFileType{} : ShellTypeOf(row);
  // The order has to match the captions in the constructor, since text and caption meet only by
  // index.
  const std::wstring texts[] = {type.extension,    shell.name,        type.type_key,
                                type.content_type, type.default_icon, type.default_action};
  for (size_t i = 0; i < values_.size(); ++i) values_[i].SetText(texts[i]);
  large_icon_.SetIcon(common::SystemIcon(shell.icon, common::IconSize::kLarge).get());
  small_icon_.SetIcon(common::SystemIcon(shell.icon, common::IconSize::kSmall).get());
  edit_.SetEnabled(row >= 0);
}

void MainWindow::OpenEditor() {
  const std::optional<FileType> type = SelectedType();
  if (!type) return;
  editor_.Open(*type);
  page_.SetVisible(false);
}

void MainWindow::CloseEditor() {
  page_.SetVisible(true);
  // The focus moves to the list before the editor disappears, so it is not left on a hidden
  // control.
  list_.Focus();
  editor_.SetVisible(false);
}

void MainWindow::Backup() {
  const std::optional<FileType> type = SelectedType();
  if (!type) return;
  const std::optional<std::wstring> extension_file = BackUpKey(type->extension);
  // Only a cancelled dialog ends the backup here. An empty name means a failure that the user has
  // already been told about, and the type key still gets its turn.
  if (!extension_file) return;
  // For ".txt" with type "txtfile" two files are asked for. An extension without a type, or one
  // that names itself, needs just the first, and the second counts as empty.
  const bool has_own_key =
      !type->type_key.empty() && !win::EqualsNoCase(type->type_key, type->extension);
  const std::optional<std::wstring> type_file =
      has_own_key ? BackUpKey(type->type_key) : std::wstring();
  // One written file is enough for the window. Cancelling the second dialog skips it, though the
  // first file stays on disk.
  if (!type_file || (extension_file->empty() && type_file->empty())) return;

  // Replaces, and so destroys, the window of an earlier backup.
  backup_window_ = std::make_unique<BackupWindow>(*extension_file, *type_file);
  backup_window_->SetOwner(this);
  backup_window_->Show();
}

std::optional<std::wstring> MainWindow::BackUpKey(const std::wstring& key) {
  const auto fail = [&](const std::wstring& why) {
    ui::ShowError(this, L"'" + key + L"' was not backed up.\r\n" + why);
    return std::wstring();
  };
  if (!CanExport(key)) return fail(L"Its name holds a double quote.");
  const auto file =
      ui::ChooseFileToSave(this, {.title = TextOf(Text::BackupRegistryEntry) + L" - " + key,
                                  .filter = L"Registry File|*.reg",
                                  .default_extension = L"reg"});
  if (!file) return std::nullopt;

  const win::Status status = ExportKey(key, *file, [this](const win::Process& editor) {
    // Keeps the user from starting another backup or an edit while the registry editor runs.
    // Disabling the page takes the focus from the list, hence the Focus afterwards.
    page_.SetEnabled(false);
    ui::WaitFor(editor.get());
    page_.SetEnabled(true);
    list_.Focus();
  });
  // The window can be closed during the wait; then no error is shown, and Backup stops as after a
  // cancel.
  if (closed()) return std::nullopt;
  return status ? *file : fail(status.Text());
}

}  // namespace file_types
