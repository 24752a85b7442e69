#include "apps/file-tools/widgets/file_commands.h"

#include <algorithm>

#include "apps/file-tools/engine/file_actions.h"
#include "common/not_recyclable.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/shell_file.h"

namespace file_tools {
namespace {

// The name in the target folder is a link to a file elsewhere. No file call gives this code.
constexpr DWORD kTargetLiesElsewhere = ERROR_BAD_NET_NAME;

// The files that stayed for one reason.
struct Stayed {
  win::Status why;
  std::vector<std::wstring> paths;
};

void NoteStayed(std::vector<Stayed>& stayed, win::Status why, const std::wstring& path) {
  // Whether the file or a folder on its way went, it is not there.
  if (why.NotFound()) why = win::Status(ERROR_FILE_NOT_FOUND);
  auto same = std::ranges::find(stayed, why, &Stayed::why);
  if (same == stayed.end()) same = stayed.insert(same, {why, {}});
  same->paths.push_back(path);
}

std::wstring WhyStayed(win::Status why) {
  switch (why.code()) {
    case win::kNotAsListed:
      return L"These are no longer the files that were found, so they were left alone:";
    case win::kChangedSinceListed:
      return L"These have changed since they were found, so they were left alone:";
    case ERROR_FILE_NOT_FOUND:
      return L"These are no longer there:";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return L"These are in use:";
    case ERROR_ACCESS_DENIED:
      return L"Access to these was denied:";
    case kTargetLiesElsewhere:
      return L"In the folder, the names of these lead to other files, so they were left alone:";
    case win::kNotDoneUnsaid:
      return L"These could not be moved; they may be in use:";
    default:
      return common::WhyNotRecyclable(why) + L" These stayed:";
  }
}

// `left` also counts those that the shell has already reported, which have no reason here.
void WarnOfLeftFiles(const ui::Form& owner, size_t left, const std::vector<Stayed>& stayed,
                     std::wstring_view participle) {
  if (left == 0) return;
  std::wstring text = FailureText(left, participle);
  for (const Stayed& each : stayed) text += L"\n\n" + WhyStayed(each.why) + PathLines(each.paths);
  ui::ShowWarning(&owner, text);
}

void Transfer(decltype(win::ShellCopyFile) operation, std::wstring_view participle,
              const ui::Form& owner, const std::vector<win::Listing>& files,
              const std::wstring& folder) {
  size_t left = 0;
  std::vector<Stayed> spared;
  for (const win::Listing& file : files) {
    if (ui::Quitting()) return;
    // Held while the shell works, with the way to it. A file that cannot be opened for another
    // reason is the shell's to report.
    const win::Result<win::HeldWay> way = win::HeldWay::Hold(file);
    const win::Result<win::UniqueHandle> held =
        way ? win::OpenListedFile(file) : win::Result<win::UniqueHandle>(way.status());
    if (!held &&
        (IsSpared({win::Removal::Outcome::kFailed, held.status()}) || held.status().NotFound())) {
      NoteStayed(spared, held.status(), file.path);
      ++left;
      continue;
    }
    const std::wstring target = win::JoinPath(folder, win::FileName(file.path));
    // The shell does not see through links, and would offer to replace a file by itself, or the
    // file that a host's link of the name leads to.
    if (!IsAnotherFile(file.path, target)) {
      ++left;
      continue;
    }
    if (win::LiesElsewhere(target)) {
      NoteStayed(spared, win::Status(kTargetLiesElsewhere), file.path);
      ++left;
      continue;
    }
    const win::Status done = operation(file.path, target, owner.hwnd());
    if (done.code() == win::kNotDoneUnsaid) NoteStayed(spared, done, file.path);
    left += done.code() == ERROR_BAD_PATHNAME || done.code() == win::kNotDoneUnsaid;
  }
  WarnOfLeftFiles(owner, left, spared, participle);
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
  Transfer(win::ShellCopyFile, L"copied", owner, files, folder);
}

void MoveFiles(const ui::Form& owner, const std::vector<win::Listing>& files,
               const std::wstring& folder) {
  Transfer(win::ShellMoveFile, L"moved", owner, files, folder);
}

void RecycleFiles(const ui::Form& owner, const std::vector<win::Listing>& files) {
  size_t failed = 0;
  std::vector<Stayed> stayed;
  ui::Pump pump;
  for (const win::Listing& file : files) {
    pump.Poll();
    if (ui::Quitting()) return;
    win::Removal removal = RecycleFile(file, owner.hwnd());
    if (removal.unrecyclable) {
      removal = common::AskToDestroy(owner, file.path, removal.status)
                    ? DestroyFile(file)
                    : win::Removal{win::Removal::Outcome::kDeclined};
    }
    if (removal.removed() || removal.outcome == win::Removal::Outcome::kDeclined) continue;
    ++failed;
    NoteStayed(stayed, removal.status, file.path);
  }
  WarnOfLeftFiles(owner, failed, stayed, L"moved to the Recycle Bin");
}

std::wstring FailureText(size_t count, std::wstring_view participle) {
  return win::Format(L"{} {} could not be {}.", count, count == 1 ? L"file" : L"files", participle);
}

std::wstring PathLines(const std::vector<std::wstring>& paths) {
  constexpr size_t kNamed = 10;
  std::wstring text;
  for (size_t i = 0; i < std::min(paths.size(), kNamed); ++i) text += L"\n" + paths[i];
  if (paths.size() > kNamed) text += win::Format(L"\n... and {} more.", paths.size() - kNamed);
  return text;
}

}  // namespace file_tools
