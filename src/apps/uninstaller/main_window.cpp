#include "apps/uninstaller/main_window.h"

#include <algorithm>

#include "apps/uninstaller/backup_window.h"
#include "apps/uninstaller/entry_dialogs.h"
#include "apps/uninstaller/report_dialogs.h"
#include "apps/uninstaller/small_dialogs.h"
#include "common/suite.h"
#include "win/regional.h"

namespace uninstaller {
namespace {

constexpr int kRefreshedNameWidth = 3500;

constexpr std::wstring Entry::*kCells[] = {&Entry::display_name, &Entry::command, &Entry::publisher,
                                           &Entry::version,      &Entry::about,   &Entry::date};

MONITORINFO MonitorOf(HWND window) {
  MONITORINFO monitor{.cbSize = sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor;
}

}  // namespace

MainWindow::MainWindow()
    : Form({.caption = kCaption,
            .size = {14445, 12720},
            .border = ui::Border::kDialog,
            .position = ui::Position::kCenterScreen,
            .opacity = kOpacity}) {
  SetOwner(&hidden_owner_);
  SetUpList();
  SetUpMenus();
  SetUpActions();
  FitToScreen();
  clock_.Tick = [this] { ShowTime(); };
  ShowTime();
  Fill_List();
}

void MainWindow::SetUpList() {
  list_.CellText = [this](int row, int column) { return entries_[row].*kCells[column]; };
  list_.RowImage = [this](int row) { return IconOf(row); };
  list_.SelectionChanged = [this] { GetInformasi(); };
  list_.RowClick = [this] { GetInformasi(); };
  list_.RowActivated = [this] { Show_FormUninstall(); };
  list_.ContextMenu = [this](POINT at) { ShowListMenu(at); };
  SetView(LV_VIEW_DETAILS);
}

ui::MenuItem MainWindow::Command(Text text, void (MainWindow::*action)()) {
  return {text, [this, action] { (this->*action)(); }};
}

void MainWindow::SetUpMenus() {
  using ui::kSeparator;
  using W = MainWindow;
  const auto view = [this](Text text, DWORD mode) {
    return ui::MenuItem{text, [this, mode] { SetView(mode); }};
  };
  const auto state = [this](Text text, int show) {
    return ui::MenuItem{text, [this, show] { ShowWindow(hwnd(), show); }};
  };
  const auto help = [] { common::OpenHelp(); };
  const ui::Menu bar = {
      {.text = Text::MenuFile,
       .children = {Command(Text::BackupUninstallReg, &W::Backup_Registry),
                    Command(Text::ReportInformation, &W::ShowReports),
                    kSeparator,
                    {Text::UninstallerExit, [this] { Close(); }}}},
      {.text = Text::MenuEdit,
       .children = {Command(Text::EditEntry, &W::EditEntry),
                    Command(Text::DeleteEntry, &W::DeleteEntry),
                    kSeparator,
                    Command(Text::NewEntry, &W::NewEntry),
                    kSeparator,
                    {Text::EditFromRegedit}}},
      {.text = Text::MenuView,
       .children = {view(Text::Details, LV_VIEW_DETAILS), view(Text::List, LV_VIEW_LIST),
                    view(Text::LargeIcons, LV_VIEW_ICON), view(Text::SmallIcons, LV_VIEW_SMALLICON),
                    kSeparator, state(Text::Minimize, SW_MINIMIZE),
                    state(Text::RestoreWindow, SW_SHOWNORMAL), state(Text::Maximize, SW_MAXIMIZE)}},
      {.text = Text::Uninstall,
       .children = {Command(Text::Uninstall, &W::Show_FormUninstall), kSeparator,
                    Command(Text::InformationDetails, &W::ShowDetails)}},
      {.text = Text::MenuTools, .children = {Command(Text::UninstallerOptions, &W::ShowOptions)}},
      {.text = Text::MenuHelp,
       .children = {{Text::HelpTopics, help},
                    kSeparator,
                    {Text::UninstallerAbout, [this] { AboutBox().ShowModal(this); }}}},
  };
  // The bar's words stand hidden beyond the right edge, from 21240 to 24120 twips.
  constexpr int kFirstLeft = 21240, kStep = 576;
  int left = kFirstLeft;
  for (const ui::MenuItem& menu : bar) {
    menus_.emplace_back(*this, ui::Box{left, 360, kStep, 390}, list_.bounds().top, menu);
    left += kStep;
  }
}

void MainWindow::ShowListMenu(POINT at) {
  using W = MainWindow;
  if (entries_.empty()) return;
  ShowMenu(*this,
           {Command(Text::Uninstall, &W::Show_FormUninstall),
            Command(Text::InformationDetails, &W::ShowDetails),
            Command(Text::ReportInformation, &W::ShowReports),
            ui::kSeparator,
            {.text = Text::RegistryEntry,
             .children = {Command(Text::EditEntry, &W::EditEntry),
                          Command(Text::DeleteEntry, &W::DeleteEntry), ui::kSeparator,
                          Command(Text::NewEntry, &W::NewEntry)}},
            ui::kSeparator,
            Command(Text::Refresh, &W::New_Refresh)},
           at);
}

void MainWindow::SetUpActions() {
  namespace pictures = art::uninstaller;
  details_.IconClick = [this] { Show_FormUninstall(); };
  details_.AddAction(Text::Uninstall, pictures::kUninstall, [this] { Show_FormUninstall(); });
  details_.AddAction(Text::ShowEntryDetails, pictures::kDetails, [this] { ShowDetails(); });
  details_.AddAction(Text::EditEntry, pictures::kEdit, [this] { EditEntry(); });
  details_.AddAction(Text::DeleteEntry, pictures::kRemove, [this] { DeleteEntry(); });
  details_.AddAction(Text::Report, pictures::kReport, [this] { ShowReports(); });
}

// On a low screen the list gives way, so that the bars stay within reach.
void MainWindow::FitToScreen() {
  const RECT work = MonitorOf(hwnd()).rcWork;
  RECT frame{};
  GetWindowRect(hwnd(), &frame);
  const int excess = (frame.bottom - frame.top) - (work.bottom - work.top);
  if (excess <= 0) return;
  SetSize(bounds().width, bounds().height - ui::ToTwips(excess));
  Send(WM_SIZE, SIZE_RESTORED);
}

std::optional<LRESULT> MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_GETMINMAXINFO) return Form::OnMessage(message, wparam, lparam);
  // Without a maximise button, a maximised window would cover the taskbar.
  const MONITORINFO monitor = MonitorOf(hwnd());
  const RECT& work = monitor.rcWork;
  auto& limits = *reinterpret_cast<MINMAXINFO*>(lparam);
  limits.ptMaxPosition = {work.left - monitor.rcMonitor.left, work.top - monitor.rcMonitor.top};
  limits.ptMaxSize = {work.right - work.left, work.bottom - work.top};
  return Form::OnMessage(message, wparam, lparam);
}

void MainWindow::SetView(DWORD view) {
  using common::IconSize;
  list_.SetView(view);
  list_.SetImages(
      common::SystemImageList(view == LV_VIEW_SMALLICON ? IconSize::kSmall : IconSize::kLarge));
  list_.EnsureVisible(list_.selected());
}

void MainWindow::Fill_List() {
  const int row = std::max(list_.selected(), 0);
  entries_ = ListEntries();
  icons_.Clear();
  list_.SetRowCount(entries_.size());
  count_.SetText(CountText(entries_.size()));
  list_.Select(std::min(row, list_.row_count() - 1));
  GetInformasi();
}

void MainWindow::New_Refresh() {
  const auto selected = Selected();
  Fill_List();
  if (selected) SelectEntry(*selected);
  list_.Send(LVM_SETCOLUMNWIDTH, 0, ui::ToPixels(kRefreshedNameWidth));
}

void MainWindow::SelectEntry(const EntryId& id) {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  if (found != entries_.end()) list_.Select(static_cast<int>(found - entries_.begin()));
}

std::optional<EntryId> MainWindow::Selected() const {
  const int row = list_.selected();
  return row < 0 ? std::nullopt : std::optional(entries_[row].id);
}

int MainWindow::IconOf(int row) { return icons_.ProgramIndexOf(IconFileOf(entries_[row].command)); }

win::UniqueIcon MainWindow::SelectedIcon() {
  return common::SystemIcon(IconOf(list_.selected()), common::IconSize::kLarge);
}

void MainWindow::GetInformasi() {
  const auto id = Selected();
  id ? details_.Show(ReadDetails(*id), SelectedIcon().get()) : details_.Clear();
}

void MainWindow::ShowTime() { time_.SetText(win::DateTimeText(win::Now())); }

void MainWindow::Show_FormUninstall() {
  const auto id = Selected();
  if (!id) return;
  if (!confirm_uninstall_) {
    Succeeded(*this, StartUninstaller(*id));
  } else if (UninstallDialog(*id, SelectedIcon().get()).ShowModal(this) == IDOK) {
    New_Refresh();
  }
}

void MainWindow::ShowDetails() {
  if (const auto id = Selected()) {
    DetailsDialog(ReadDetails(*id), SelectedIcon().get()).ShowModal(this);
  }
}

void MainWindow::EditEntry() {
  const auto id = Selected();
  if (id && EditDialog(*id).ShowModal(this) == IDOK) New_Refresh();
}

void MainWindow::DeleteEntry() {
  const auto id = Selected();
  if (!id) return;
  const int answer = DeleteDialog(*id).ShowModal(this);
  if (answer == IDOK) New_Refresh();
  if (answer == DeleteDialog::kUninstall) Show_FormUninstall();
}

void MainWindow::NewEntry() {
  NewEntryDialog dialog;
  if (dialog.ShowModal(this) != IDOK) return;
  New_Refresh();
  SelectEntry(dialog.added());
}

void MainWindow::ShowReports() { ReportChoice(entries_).ShowModal(this); }

void MainWindow::Backup_Registry() { BackupWindow(Selected()).ShowModal(this); }

void MainWindow::ShowOptions() {
  OptionsDialog dialog(confirm_uninstall_);
  if (dialog.ShowModal(this) == IDOK) confirm_uninstall_ = dialog.confirm_uninstall();
}

}  // namespace uninstaller
