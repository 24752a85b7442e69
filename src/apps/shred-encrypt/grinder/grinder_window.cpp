#include "apps/shred-encrypt/grinder/grinder_window.h"

#include <algorithm>
#include <set>
#include <utility>

#include "apps/shred-encrypt/grinder/wipe.h"
#include "apps/shred-encrypt/grinder/wipe_options.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/menu.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/regional.h"
#include "win/text.h"

namespace shred {
namespace {

constexpr COLORREF kWipedColor = RGB(0, 192, 0);
constexpr wchar_t kNotListed[] = L"Not added to the list:";

std::wstring DateOf(FILETIME time) { return win::ShortDateText(win::ToLocalTime(time)); }

std::wstring ReasonText(win::Status why) {
  if (why.code() == ERROR_FILE_TOO_LARGE) return TextOf(common::Text::FileTooLargeToEncrypt);
  if (why.code() == ERROR_CANCELLED) return L"Stopped. It may be partly overwritten.";
  if (why.code() == kLinkRefused) return L"This is a link or lies behind one, so it is not erased.";
  if (why.code() == win::kNotAsListed) {
    return L"This is no longer the file that was listed, or lies behind a link now, so it is not "
           L"erased.";
  }
  if (why.code() == win::kNotAFile) {
    return L"This is a named pipe or a device, not a file, so it is not erased.";
  }
  if (why.code() == win::kTwinOnTheWay) {
    return L"It, or a folder on its path, has a twin beside it whose name differs only in case or "
           L"in dots or blanks at its end, so it is not erased.";
  }
  if (why.code() == win::kChangedSinceListed) {
    return L"This has changed since it was listed, so it is not erased.";
  }
  return why.Text();
}

std::wstring RenameFailureText(const Failure& failure) {
  if (failure.why.code() == ERROR_ACCESS_DENIED || failure.why.code() == ERROR_SHARING_VIOLATION) {
    return L"Can not rename " + failure.path + L"\r\nMake sure the file is not in use.";
  }
  return win::Format(L"{} -- {}", failure.why.code(), failure.why.Text());
}

void ShowMessage(const ui::Caption& text, const ui::Caption& title) {
  if (!ui::Quitting()) ui::Open<MessageWindow>(text, title);
}

// Names no more files than a small screen has room for.
void ShowFailures(const std::wstring& heading, const std::vector<Failure>& failures) {
  constexpr size_t kMostNamed = 8;
  constexpr size_t kLongestText = 1000;
  if (failures.empty()) return;
  std::wstring text = heading;
  size_t named = 0;
  for (; named < std::min(failures.size(), kMostNamed) && text.size() < kLongestText; ++named) {
    text += L"\n\n" + failures[named].path + L"\n" + ReasonText(failures[named].why);
  }
  if (named < failures.size())
    text += win::Format(L"\n\n... and {} more.", failures.size() - named);
  ShowMessage(text, common::Text::FilegrinderTitle);
}

}  // namespace

GrinderWindow::GrinderWindow(const std::wstring& file)
    : Form({.caption = Text::FilegrinderTitle, .size = ui::Px(760, 480)}) {
  add_files_.Click = [this] {
    if (busy_) return;
    AddChosenFiles(ui::ChooseFilesToOpen(this, {.filter = TextOf(Text::AllFiles) + L" |*.*"}));
  };
  add_folder_.Click = [this] { PickFolder(); };
  clear_.Click = [this] { Clear(); };
  close_.Click = [this] { Close(); };
  erase_.Click = [this] { AskToErase(); };
  for (Button& caption : column_captions_) caption.SetTabStop(false);
  erase_.MouseEnter = [this] { erase_.SetForeColor(RGB(0, 0, 0)); };
  erase_.MouseLeave = [this] { erase_.SetForeColor(ui::kWhite); };

  list_.CellText = [this](int row, int column) { return CellText(row, column); };
  list_.CellLook = [this](int row, int) {
    return ui::ListView::RowLook{.color = files_[row].wiped ? kWipedColor : CLR_DEFAULT};
  };
  list_.ContextMenu = [this](POINT at) { ShowListMenu(at); };
  list_.KeyDown = [this](const ui::Key& key) {
    if (key.code == VK_DELETE) RemoveSelected();
  };
  FilesDropped = [this](const std::vector<std::wstring>& paths) { TakeDrop(paths); };
  AcceptDroppedFiles();

  LoadWipeOptions(modRegistryl(ShowMessage));
  if (!file.empty()) Shown = [this, file] { AddChosenFiles({file}); };
}

std::wstring GrinderWindow::CellText(int row, int column) const {
  const ListedFile& file = files_[row];
  if (column == 0) return file.info.path;
  if (column == 1) return file.SizeText();
  const FILETIME times[] = {file.info.accessed, file.info.created, file.info.modified};
  return DateOf(times[column - 2]);
}

void GrinderWindow::ShowFiles() { list_.SetRowCount(files_.size()); }

void GrinderWindow::ShowListMenu(POINT at) {
  const bool rows = !files_.empty();
  ShowMenu(*this,
           {{Text::AddFiles, [this] { add_files_.Click(); }},
            {Text::AddFolder, [this] { PickFolder(); }},
            ui::kSeparator,
            {Text::WipeAllFiles, [this] { AskToErase(); }, rows},
            ui::kSeparator,
            {Text::RemoveFromList, [this] { RemoveSelected(); }, rows},
            {Text::RemoveAll, [this] { Clear(); }, rows}},
           at);
}

void GrinderWindow::RemoveSelected() {
  const int row = list_.selected();
  if (busy_ || row < 0) return;
  files_.erase(files_.begin() + row);
  ShowFiles();
}

void GrinderWindow::Clear() {
  if (busy_) return;
  files_.clear();
  ShowFiles();
  rows_done_.SetValue(0);
}

void GrinderWindow::AddChosenFiles(const std::vector<std::wstring>& paths) {
  std::vector<Failure> failures;
  for (const std::wstring& path : paths) {
    const win::Result<ListedFile> file = ReadFileDetails(path);
    if (!file) {
      failures.push_back({path, file.status()});
    } else if (!file->too_large()) {
      files_.push_back(*file);
    } else if (paths.size() == 1) {
      ui::ShowError(this, Text::FileTooLargeToErase);
    }
  }
  ShowFiles();
  ShowFailures(kNotListed, failures);
}

void GrinderWindow::PickFolder() {
  if (busy_) return;
  FolderPicker picker;
  if (picker.ShowModal(this) != IDOK || picker.folder().empty()) return;
  ShowFailures(kNotListed, AddFolder(picker.folder()));
}

std::vector<Failure> GrinderWindow::AddFolder(const std::wstring& folder) {
  busy_ = true;
  ui::Pump pump;
  pump.Tick = [this] { ShowFiles(); };
  std::vector<Failure> failures = AddFolderFiles(folder, files_, [&] {
    pump.Poll();
    return !ui::Quitting();
  });
  busy_ = false;
  ShowFiles();
  return failures;
}

void GrinderWindow::TakeDrop(const std::vector<std::wstring>& paths) {
  // Explorer can drop on a window that a modal one has disabled. What the user has been asked
  // about must stay what gets erased.
  if (busy_ || !IsWindowEnabled(hwnd())) return;
  Clear();
  std::vector<Failure> failures;
  for (const std::wstring& path : paths) {
    if (const auto info = win::QueryFile(path); info && info->IsFolder() && !info->is_link) {
      std::ranges::move(AddFolder(path), std::back_inserter(failures));
    } else if (const win::Result<ListedFile> file = ReadFileDetails(path)) {
      files_.push_back(*file);
    } else {
      failures.push_back({path, file.status()});
    }
  }
  ShowFiles();
  if (!paths.empty() && files_.empty() && failures.empty()) {
    ShowMessage(L"Directory contains no files", {});
  }
  ShowFailures(kNotListed, failures);
}

void GrinderWindow::AskToErase() {
  if (busy_) return;
  if (MessageWindow(Text::EraseAllQuestion, Text::EraseAllTitle).ShowModal(this) != IDOK) return;
  if (std::ranges::all_of(files_, &ListedFile::wiped)) return;

  std::vector<Failure> failures;
  std::vector<Failure> renames;
  WipeWindow window(passes_.value());
  window.Shown = [&] {
    failures = Go_Delete(window, renames);
    window.Close();
  };
  busy_ = true;
  window.ShowModal(this);
  busy_ = false;

  if (!renames.empty()) ShowMessage(RenameFailureText(renames.front()), L"RenameFile()");
  ShowFailures(L"Not erased:", failures);
}

std::vector<Failure> GrinderWindow::Go_Delete(WipeWindow& window, std::vector<Failure>& renames) {
  // Closing the window gives up the present file only.
  bool give_up = false;
  window.Closing = [&](bool& refuse) { refuse = give_up = true; };
  ui::Pump pump;
  const auto on_progress = [&](const Progress& progress) {
    if (pump.Poll()) window.ShowProgress(progress);
    return !give_up;
  };

  std::vector<Failure> failures;
  std::set<std::wstring, win::LessNoCase> erased;  // A file may be listed twice.
  rows_done_.SetValue(0);
  rows_done_.SetMax(std::ssize(files_));
  for (int row = 0; row < std::ssize(files_) && !ui::Quitting(); ++row) {
    ListedFile& file = files_[row];
    std::wstring& path = file.info.path;
    // Some folders tell "a" from "A", so a matching name alone does not prove that it is gone.
    if (erased.contains(path) && win::TestPresence(path) == win::Presence::kMissing) {
      file.wiped = true;
    }
    if (!file.wiped) {
      give_up = false;
      window.Begin(path, file.info.size);
      pump.Poll();
      WipeResult result{path, win::Status(ERROR_CANCELLED)};
      if (!give_up) {
        // Held open while it is erased.
        const auto held = win::OpenListedFile(file.listing());
        result =
            held ? WipeFile(path, passes_.value(), on_progress, held->get(), file.listing().walked)
                 : WipeResult{path, held.status()};
      }
      if (!result.rename) renames.push_back({result.path, result.rename});
      file.wiped = result.status.ok();
      if (file.wiped) {
        erased.insert(path);
      } else {
        path = result.path;
        failures.push_back({path, result.status});
      }
    }
    list_.InvalidateRow(row);
    rows_done_.SetValue(row + 1);
  }
  return failures;
}

}  // namespace shred
