#include "apps/file-types/small_windows.h"

#include "ui/dialogs.h"
#include "win/format.h"
#include "win/launch.h"

namespace file_types {

SplashWindow::SplashWindow()
    : Form({.caption = Text::LoadingFileTypes,
            .size = ui::Px(420, 132),
            .border = ui::Border::kNone,
            .position = ui::Position::kCenterScreen}) {
  const HCURSOR working = LoadCursorW(nullptr, IDC_APPSTARTING);
  SetCursor(working);
  for (ui::Element* child : children()) child->SetCursor(working);
}

void SplashWindow::ShowPercent(int percent) {
  percent_.SetText(win::Format(L"{}%", percent));
  bar_.SetValue(percent);
}

BackupWindow::FileRow::FileRow(BackupWindow& window, int top, Text caption,
                               const std::wstring& file)
    : label(window, {.at = ui::Px(16, top, 488, 16), .text = caption}),
      path(window, {.at = ui::Px(16, top + 21, 432, 22), .text = file, .read_only = true}),
      open(window, {.at = ui::Px(456, top + 18, 48, 28),
                    .text = L".....",
                    .tooltip = Text::Open,
                    .enabled = !file.empty()}) {
  open.Click = [&window, file] {
    const auto editor =
        win::StartProgram(win::WindowsProgram(L"notepad.exe"), {.arguments = {file}});
    if (!editor) ui::ShowError(&window, editor.status().Text());
  };
}

BackupWindow::BackupWindow(const std::wstring& extension_file, const std::wstring& type_file)
    : FramelessForm(
          {.caption = Text::BackupRegistryEntry, .size = ui::Px(520, 224), .footer = false}),
      extension_(*this, 52, Text::BackupFileForExtension, extension_file),
      type_(*this, 108, Text::BackupFileForType, type_file) {
  exit_.Click = [this] { Close(); };
  SetCancel(exit_);
}

}  // namespace file_types
