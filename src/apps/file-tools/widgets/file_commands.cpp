#include "apps/file-tools/widgets/file_commands.h"

#include <algorithm>

#include "apps/file-tools/engine/file_actions.h"
#include "apps/file-tools/engine/listed_folders.h"
#include "common/not_recyclable.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/shell_file.h"
#include "win/text.h"

namespace file_tools {
namespace {

// The name in the target folder is a link to a file elsewhere. No file call gives this code.
constexpr DWORD kTargetLiesElsewhere = ERROR_BAD_NET_NAME;

// The files that stayed for one reason.
struct Stayed {
  win::Status why;
  std::vector<std::wstring> paths;
};

void NoteStayed(std::vector<Stayed>& stayed, win::Status why, const std::wstring& path);

// A folder that stayed for what was left in it is told by what was left.
void NoteStayed(std::vector<Stayed>& stayed, const win::Removal& removal,
                const std::wstring& path) {
  if (removal.left.empty()) return NoteStayed(stayed, removal.status, path);
  for (const win::Left& left : removal.left) NoteStayed(stayed, left.why, left.path);
}

void NoteStayed(std::vector<Stayed>& stayed, win::Status why, const std::wstring& path) {
  // Whether the file or a folder on its way went, it is not there.
  if (why.NotFound()) why = win::Status(ERROR_FILE_NOT_FOUND);
  auto same = std::ranges::find(stayed, why, &Stayed::why);
  if (same == stayed.end()) same = stayed.insert(same, {why, {}});
  same->paths.push_back(path);
}

// `participle` says what the shell was to do.
std::wstring WhyStayed(win::Status why, std::wstring_view participle) {
  switch (why.code()) {
    case win::kNotAsListed:
      return L"These are no longer the files that were found, so they were left alone:";
    case win::kChangedSinceListed:
      return L"These have changed since they were found, so they were left alone:";
    case win::kLinksLeftInside:
      return L"These links were left alone, since deleting them would have deleted what they lead "
             L"to, and so were the folders that hold them:";
    case win::kNotAFile:
      return L"These are named pipes or devices, not files, so they were left alone:";
    case win::kHoldsPathsTooLong:
      return L"These folders hold files or folders whose paths are too long for them to be " +
             std::wstring(participle) + L", so they were left alone:";
    case win::kTwinOnTheWay:
      return L"These, or a folder on their path, have a twin beside them whose name differs only "
             L"in case or in dots or blanks at its end, which cannot be told apart from them, so "
             L"they were left alone:";
    case win::kMovedWhileErased:
      return L"These folders were moved or replaced while they were being deleted, so what was "
             L"still in them was left alone:";
    case ERROR_BAD_PATHNAME:
      return L"These have paths that the system's shell cannot take, such as one with a name "
             L"that ends in a dot or a blank, so they were left alone:";
    case ERROR_FILE_NOT_FOUND:
      return L"These are no longer there:";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return L"These are in use:";
    case ERROR_ACCESS_DENIED:
      return L"Access to these was denied:";
    case kTargetLiesElsewhere:
      return L"In the folder, the names of these lead to other files, so they were left alone:";
    case win::kWroteThroughLink:
      return L"A link of this name, put in the folder meanwhile, had the file " +
             std::wstring(participle) + L" over the one that it leads to:";
    case win::kNotDoneUnsaid:
      return L"These are still where they were, though the system reported them moved:";
    case win::kTakenInStead:
      if (participle == L"copied") {
        return L"Another file of this name was copied to the folder in its stead:";
      }
      if (participle == L"moved") {
        return L"Another file of this name was moved to the folder in its stead; the listed file "
               L"stayed:";
      }
      return L"Another file of this name went to the Recycle Bin in its stead; the listed file "
             L"stayed:";
    default:
      return common::WhyNotRecyclable(why) + L" These stayed:";
  }
}

// `left` also counts those that the shell has already reported, which have no reason here.
void WarnOfLeftFiles(const ui::Form& owner, size_t left, const std::vector<Stayed>& stayed,
                     std::wstring_view participle, size_t folders = 0) {
  if (left == 0) return;
  std::wstring text = FailureText(left, participle, folders);
  for (const Stayed& each : stayed) {
    text += L"\n\n" + WhyStayed(each.why, participle) + PathLines(each.paths);
  }
  ui::ShowWarning(&owner, text);
}

// Listed folders first, each before those in it: what lies in a folder that goes whole goes with
// it, and an act on a listed file in a listed folder does not change the folder before its turn.
std::vector<win::Listing> FoldersFirst(std::vector<win::Listing> files) {
  std::ranges::stable_sort(files, {}, [](const win::Listing& file) {
    return std::pair(!file.folder, file.folder ? std::ranges::count(file.path, L'\\') : 0);
  });
  return files;
}

bool IsInAny(const std::wstring& path, const std::vector<std::wstring>& folders) {
  return std::ranges::any_of(folders, [&](const std::wstring& folder) {
    return path.size() > folder.size() && path[folder.size()] == L'\\' &&
           win::EqualsNoCase(std::wstring_view(path).substr(0, folder.size()), folder);
  });
}

void Transfer(decltype(win::ShellCopyFile) operation, std::wstring_view participle,
              const ui::Form& owner, const std::vector<win::Listing>& listed,
              const std::wstring& folder, ResultList* list, bool move) {
  ListedFolders folders(move && list ? &list->table() : nullptr);
  size_t left = 0;
  size_t left_folders = 0;
  const auto leave = [&](const win::Listing& file) {
    ++left;
    left_folders += file.folder;
  };
  std::vector<Stayed> spared;
  std::vector<std::wstring> moved_folders;
  for (const win::Listing& file : FoldersFirst(listed)) {
    if (ui::Quitting()) return;
    if (move && IsInAny(file.path, moved_folders)) continue;
    // Held while the shell works, with the way to it. Whatever is not found to be the listed file
    // stays out of the shell's reach: it would take the path to whatever the path leads to, as a
    // host's link into a twin of a folder on the way to the user's file there.
    const win::Result<win::HeldWay> way = win::HoldWay(file);
    win::Result<win::UniqueHandle> held =
        way ? win::OpenListedFile(file, *way) : win::Result<win::UniqueHandle>(way.status());
    if (!held) {
      NoteStayed(spared, held.status(), file.path);
      leave(file);
      continue;
    }
    const std::wstring target = win::JoinPath(folder, win::FileName(file.path));
    // The shell does not see through links, and would offer to replace a file by itself, or the
    // file that a host's link of the name leads to.
    if (!IsAnotherFile(file.path, target)) {
      leave(file);
      continue;
    }
    if (win::LiesElsewhere(target)) {
      NoteStayed(spared, win::Status(kTargetLiesElsewhere), file.path);
      leave(file);
      continue;
    }
    folders.Acting(file.path);
    win::seam::Pause(file.path);
    const win::Status done = operation(file.path, target, owner.hwnd(), &*held);
    // Also found no longer the listed file right before the shell.
    const bool told = done.code() == ERROR_BAD_PATHNAME || done.code() == win::kNotDoneUnsaid ||
                      done.code() == win::kTakenInStead || done.code() == win::kWroteThroughLink ||
                      done.code() == win::kHoldsPathsTooLong ||
                      IsSpared({win::Removal::Outcome::kFailed, done}) || done.NotFound();
    if (done.code() == win::kWroteThroughLink) {
      NoteStayed(spared, done, win::OrdinaryPath(win::PlaceOfFolder(target)));
    } else if (told) {
      NoteStayed(spared, done, file.path);
    }
    // Wine's shell calls a folder's move to another file system done, and leaves it.
    if (told || (done && !win::Exists(target))) {
      leave(file);
    }
    if (move && done && file.folder && !win::Exists(file.path)) moved_folders.push_back(file.path);
  }
  folders.Settle();
  WarnOfLeftFiles(owner, left, spared, participle, left_folders);
}

}  // namespace

void OpenPath(const std::wstring& path) { win::ShellOpen(path).Ignore(); }

void OpenContainingFolder(const Finding& file, bool select) {
  select ? win::ShowInExplorer(file.path()).Ignore() : OpenPath(*file.folder);
}

void ShowFileProperties(const Finding& file) {
  win::ShellOpen(file.path(), L"properties").Ignore();
}

void CopyFiles(const ui::Form& owner, const std::vector<win::Listing>& files,
               const std::wstring& folder) {
  Transfer(win::ShellCopyFile, L"copied", owner, files, folder, nullptr, false);
}

void MoveFiles(const ui::Form& owner, const std::vector<win::Listing>& files,
               const std::wstring& folder, ResultList* list) {
  Transfer(win::ShellMoveFile, L"moved", owner, files, folder, list, true);
}

void RecycleFiles(const ui::Form& owner, const std::vector<win::Listing>& files, ResultList* list) {
  ListedFolders folders(list ? &list->table() : nullptr);
  size_t failed = 0;
  size_t failed_folders = 0;
  // Those that failed after the user agreed to their deletion for good.
  size_t failed_for_good = 0;
  std::vector<Stayed> stayed;
  std::vector<std::wstring> removed_folders;
  // Those that were erased for good, and stayed for what was kept in them.
  std::vector<std::wstring> erased_folders;
  ui::Pump pump;
  for (const win::Listing& file : FoldersFirst(files)) {
    pump.Poll();
    if (ui::Quitting()) return;
    if (IsInAny(file.path, removed_folders)) continue;
    if (IsInAny(file.path, erased_folders) && !win::Exists(file.path)) continue;
    folders.Acting(file.path);
    win::seam::Pause(file.path);
    win::Removal removal = RecycleFile(file, owner.hwnd());
    bool agreed = false;
    if (removal.unrecyclable) {
      // Mid-folder, no command may come in: the window only repaints.
      const auto poll = [&] { pump.Repaint(); };
      const LeftInFolder left = file.folder ? LeftInListedFolder(file, poll) : LeftInFolder();
      ui::DropPendingInput();
      agreed = common::AskToDestroy(owner, file.path, removal.status, file.folder, left.links,
                                    left.pipes);
      removal = agreed ? DestroyFile(file, poll) : win::Removal{win::Removal::Outcome::kDeclined};
      ui::DropPendingInput();
      if (agreed && file.folder) erased_folders.push_back(file.path);
    }
    if (removal.removed() && file.folder) removed_folders.push_back(file.path);
    if (removal.removed() || removal.outcome == win::Removal::Outcome::kDeclined) continue;
    ++failed;
    failed_folders += file.folder;
    failed_for_good += agreed;
    NoteStayed(stayed, removal, file.path);
  }
  folders.Settle();
  const wchar_t* participle = failed_for_good == 0        ? L"moved to the Recycle Bin"
                              : failed_for_good == failed ? L"deleted"
                                                          : L"removed";
  WarnOfLeftFiles(owner, failed, stayed, participle, failed_folders);
}

std::wstring FailureText(size_t count, std::wstring_view participle, size_t folders) {
  const wchar_t* noun = folders == 0       ? (count == 1 ? L"file" : L"files")
                        : folders == count ? (count == 1 ? L"folder" : L"folders")
                                           : L"files and folders";
  return win::Format(L"{} {} could not be {}.", count, noun, participle);
}

std::wstring PathLines(const std::vector<std::wstring>& paths) {
  constexpr size_t kNamed = 10;
  std::wstring text;
  for (size_t i = 0; i < std::min(paths.size(), kNamed); ++i) {
    text += L"\n" + common::ShownPath(paths[i]);
  }
  if (paths.size() > kNamed) text += win::Format(L"\n... and {} more.", paths.size() - kNamed);
  return text;
}

}  // namespace file_tools
