#include "ui/dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "ui/form.h"
#include "win/com.h"
#include "win/handle.h"
#include "win/path.h"

namespace ui {
namespace {

constexpr size_t kLongestPath = 32'768;
constexpr size_t kRoomForManyNames = 1 << 20;

std::wstring program_title = L"PC Vorlen";

HWND OwnerWindow(const Form* owner) {
  HWND window = owner ? GetLastActivePopup(owner->hwnd()) : GetActiveWindow();
  // A form that has been closed is only hidden, and can still be the last active one.
  if (owner && !IsWindowVisible(window)) window = owner->hwnd();
  // A box that a hidden window owns has no taskbar button, and gets lost.
  return IsWindowVisible(window) ? window : nullptr;
}

const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// The names that the dialog returns: a path, or a folder followed by the names in it.
std::vector<std::wstring> RunFileDialog(const Form* owner, const FileDialog& dialog, DWORD flags,
                                        decltype(GetOpenFileNameW)* run) {
  std::wstring filter = dialog.filter + L'|';
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  std::wstring buffer = dialog.name;
  buffer.resize(flags & OFN_ALLOWMULTISELECT ? kRoomForManyNames : kLongestPath);
  OPENFILENAMEW request{
      .lStructSize = sizeof request,
      .hwndOwner = OwnerWindow(owner),
      .lpstrFilter = filter.c_str(),
      .lpstrFile = buffer.data(),
      .nMaxFile = static_cast<DWORD>(buffer.size()),
      .lpstrInitialDir = OrNull(dialog.folder),
      .lpstrTitle = OrNull(dialog.title),
      .Flags = flags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST,
      .lpstrDefExt = OrNull(dialog.default_extension)};
  const win::ComScope com;
  std::vector<std::wstring> names;
  if (!run(&request)) return names;
  for (const wchar_t* name = buffer.c_str(); *name; name += names.back().size() + 1) {
    names.emplace_back(name);
  }
  return names;
}

std::optional<std::wstring> First(const std::vector<std::wstring>& names) {
  return names.empty() ? std::nullopt : std::optional(names.front());
}

}  // namespace

const std::wstring& ProgramTitle() { return program_title; }
void SetProgramTitle(const Caption& title) { program_title = title; }

int ShowMessage(const Form* owner, const Caption& text, UINT flags, const Caption& title) {
  const HWND window = OwnerWindow(owner);
  return MessageBoxW(window, text.c_str(), title.empty() ? program_title.c_str() : title.c_str(),
                     flags | (window ? 0 : MB_TASKMODAL | MB_SETFOREGROUND));
}

void ShowInformation(const Form* owner, const Caption& text, const Caption& title) {
  ShowMessage(owner, text, MB_ICONINFORMATION, title);
}

void ShowWarning(const Form* owner, const Caption& text, const Caption& title) {
  ShowMessage(owner, text, MB_ICONWARNING, title);
}

void ShowError(const Form* owner, const Caption& text, const Caption& title) {
  ShowMessage(owner, text, MB_ICONERROR, title);
}

bool AskYesNo(const Form* owner, const Caption& text, const Caption& title, UINT flags) {
  return ShowMessage(owner, text, MB_YESNO | flags, title) == IDYES;
}

std::optional<std::wstring> ChooseFileToOpen(const Form* owner, const FileDialog& dialog) {
  return First(RunFileDialog(owner, dialog, OFN_FILEMUSTEXIST, GetOpenFileNameW));
}

std::vector<std::wstring> ChooseFilesToOpen(const Form* owner, const FileDialog& dialog) {
  // Whoever picks a shortcut among files to erase does not mean the document that it leads to.
  constexpr DWORD kFlags = OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_NODEREFERENCELINKS;
  std::vector<std::wstring> names = RunFileDialog(owner, dialog, kFlags, GetOpenFileNameW);
  if (names.size() > 1) {
    const std::wstring folder = names.front();
    names.erase(names.begin());
    for (std::wstring& name : names) {
      if (!win::IsFullPath(name)) name = win::JoinPath(folder, name);
    }
  }
  return names;
}

std::optional<std::wstring> ChooseFileToSave(const Form* owner, const FileDialog& dialog) {
  const DWORD flags = dialog.ask_to_replace ? OFN_OVERWRITEPROMPT : 0;
  return First(RunFileDialog(owner, dialog, flags, GetSaveFileNameW));
}

std::optional<std::wstring> ChooseFolder(const Form* owner, const Caption& prompt) {
  const win::ComScope com;
  BROWSEINFOW request{.hwndOwner = OwnerWindow(owner),
                      .lpszTitle = prompt.c_str(),
                      .ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE};
  const win::Unique<PIDLIST_ABSOLUTE, CoTaskMemFree> chosen(SHBrowseForFolderW(&request));
  std::wstring path(kLongestPath, L'\0');
  if (!chosen || !SHGetPathFromIDListEx(chosen.get(), path.data(), kLongestPath, GPFIDL_DEFAULT) ||
      !path.front()) {
    return std::nullopt;
  }
  return path.c_str();
}

}  // namespace ui
