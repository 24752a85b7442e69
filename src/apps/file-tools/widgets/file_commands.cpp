#include "apps/file-tools/widgets/file_commands.h"

#include "apps/file-tools/engine/file_actions.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/shell_file.h"

namespace file_tools {
namespace {

void Transfer(decltype(win::ShellCopyFile) operation, std::wstring_view participle,
              const ui::Form& owner, const std::vector<std::wstring>& paths,
              const std::wstring& folder) {
  size_t unreported = 0;
  for (const std::wstring& path : paths) {
    if (ui::Quitting()) return;
    const std::wstring target = win::JoinPath(folder, win::FileName(path));
    // The shell does not see through links, and would offer to replace a file by itself.
    unreported += !IsAnotherFile(path, target) ||
                  operation(path, target, owner.hwnd()).code() == ERROR_BAD_PATHNAME;
  }
  if (unreported > 0) ui::ShowWarning(&owner, FailureText(unreported, participle));
}

}  // namespace

void OpenPath(const std::wstring& path) { win::ShellOpen(path).Ignore(); }

void OpenContainingFolder(const Finding& file, bool select) {
  select ? win::ShowInExplorer(file.path()).Ignore() : OpenPath(*file.folder);
}

void ShowFileProperties(const Finding& file) {
  win::ShellOpen(file.path(), L"properties").Ignore();
}

void CopyFiles(const ui::Form& owner, const std::vector<std::wstring>& paths,
               const std::wstring& folder) {
  Transfer(win::ShellCopyFile, L"copied", owner, paths, folder);
}

void MoveFiles(const ui::Form& owner, const std::vector<std::wstring>& paths,
               const std::wstring& folder) {
  Transfer(win::ShellMoveFile, L"moved", owner, paths, folder);
}

void RecycleFiles(const ui::Form& owner, const std::vector<std::wstring>& paths) {
  size_t failed = 0;
  ui::Pump pump;
  for (const std::wstring& path : paths) {
    pump.Poll();
    if (ui::Quitting()) return;
    failed += RecycleFile(path, owner.hwnd()).outcome == win::Removal::Outcome::kFailed;
  }
  if (failed > 0) ui::ShowWarning(&owner, FailureText(failed, L"moved to the Recycle Bin"));
}

std::wstring FailureText(size_t count, std::wstring_view participle) {
  return win::Format(L"{} {} could not be {}.", count, count == 1 ? L"file" : L"files", participle);
}

}  // namespace file_tools
