// Message boxes, the common dialogs and the clipboard. Without an owner, the active window is it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/caption.h"

namespace ui {

class Form;

// The title of a message box that is given none.
const std::wstring& ProgramTitle();
void SetProgramTitle(const Caption& title);

// Takes MB_ flags and gives an ID answer.
int ShowMessage(const Form* owner, const Caption& text, UINT flags = MB_OK,
                const Caption& title = {});
void ShowInformation(const Form* owner, const Caption& text, const Caption& title = {});
void ShowWarning(const Form* owner, const Caption& text, const Caption& title = {});
void ShowError(const Form* owner, const Caption& text, const Caption& title = {});
// True for Yes.
[[nodiscard]] bool AskYesNo(const Form* owner, const Caption& text, const Caption& title = {},
                            UINT flags = MB_ICONQUESTION);

struct FileDialog {
  Caption title;
  std::wstring filter = L"All files (*.*)|*.*";  // Pairs of description and patterns.
  std::wstring folder;
  std::wstring name;
  std::wstring default_extension;  // Without its dot.
  bool ask_to_replace = true;
};

// Nothing when the user cancels.
std::optional<std::wstring> ChooseFileToOpen(const Form* owner, const FileDialog& dialog = {});
std::vector<std::wstring> ChooseFilesToOpen(const Form* owner, const FileDialog& dialog = {});
std::optional<std::wstring> ChooseFileToSave(const Form* owner, const FileDialog& dialog = {});
std::optional<std::wstring> ChooseFolder(const Form* owner, const Caption& prompt = {});

}  // namespace ui
