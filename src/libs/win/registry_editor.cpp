#include "win/registry_editor.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "win/launch.h"
#include "win/process.h"
#include "win/text.h"

namespace win {
namespace {

constexpr wchar_t kEditorClass[] = L"RegEdit_RegEdit";
constexpr DWORD kPatienceMs = 5000;
constexpr DWORD kPollMs = 50;
constexpr DWORD kSearchMemoryMs = 500;
// One press to close and one to leave each level that the registry allows.
constexpr int kMostClimbs = 2 * 512;

HWND FindEditor() {
  const HWND editor = FindWindowW(kEditorClass, nullptr);
  return IsWindowVisible(editor) ? editor : nullptr;
}

HWND FindOrStartEditor() {
  if (const HWND editor = FindEditor()) return editor;
  const auto started = StartProgram(WindowsProgram(L"regedit.exe"));
  if (!started) return nullptr;
  for (DWORD waited = 0; waited < 2 * kPatienceMs && !FindEditor(); waited += kPollMs) {
    Sleep(kPollMs);
  }
  return FindEditor();
}

HWND FindTree(HWND parent) {
  HWND tree = FindWindowExW(parent, nullptr, WC_TREEVIEWW, nullptr);
  for (HWND child = GetWindow(parent, GW_CHILD); child && !tree;
       child = GetWindow(child, GW_HWNDNEXT)) {
    tree = FindTree(child);
  }
  return tree;
}

// The editor's tree, worked as from the keyboard. Every step says whether the editor answered.
class Tree {
 public:
  explicit Tree(HWND tree) : tree_(tree), process_(OpenOwner(tree)) {}

  bool SelectTop() const {
    const auto top = Send(TVM_GETNEXTITEM, TVGN_ROOT);
    for (int press = 0; top && press < kMostClimbs; ++press) {
      const auto selected = Send(TVM_GETNEXTITEM, TVGN_CARET);
      if (selected == 0u) return Send(WM_KEYDOWN, VK_HOME) && Send(WM_KEYDOWN, VK_LEFT);
      if (!selected || !Send(WM_KEYDOWN, VK_LEFT)) return false;
      if (selected == top) return true;
    }
    return false;
  }

  bool Open() const {
    if (!Send(WM_KEYDOWN, VK_RIGHT)) return false;
    return !process_ || WaitForInputIdle(process_->get(), kPatienceMs) != WAIT_TIMEOUT;
  }

  // Selects a child of the open node by typing its name.
  bool Select(std::wstring_view name) const {
    const auto parent = Send(TVM_GETNEXTITEM, TVGN_CARET);
    if (!Type(name)) return false;
    if (Send(TVM_GETNEXTITEM, TVGN_CARET) != parent) return true;
    // The tree may have taken the letters as more of the previous name, which it soon forgets.
    Sleep(kSearchMemoryMs);
    return Type(name);
  }

 private:
  bool Type(std::wstring_view name) const {
    return std::ranges::all_of(name, [&](wchar_t c) { return !!Send(WM_CHAR, ToUpper(c)); });
  }

  static Result<Process> OpenOwner(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return Process::Open(id, PROCESS_QUERY_INFORMATION | SYNCHRONIZE);
  }

  std::optional<DWORD_PTR> Send(UINT message, WPARAM wparam) const {
    // A key message whose repeat count is 0 may be dropped.
    const LPARAM count = message == TVM_GETNEXTITEM ? 0 : 1;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(tree_, message, wparam, count, SMTO_ABORTIFHUNG, kPatienceMs,
                             &result)) {
      return std::nullopt;
    }
    return result;
  }

  HWND tree_;
  Result<Process> process_;
};

void WalkTo(const Tree& tree, std::wstring_view key_path) {
  if (!tree.SelectTop()) return;
  for (const std::wstring& name : Split(key_path, L"\\")) {
    if (!tree.Open() || !tree.Select(name)) return;
  }
}

}  // namespace

Status JumpToRegistryKey(std::wstring_view key_path) {
  const HWND editor = FindOrStartEditor();
  if (!editor) return Status(ERROR_NOT_FOUND);
  ShowWindowAsync(editor, IsIconic(editor) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(editor);
  if (const HWND tree = FindTree(editor)) {
    WalkTo(Tree(tree), key_path);
  }
  return {};
}

}  // namespace win
