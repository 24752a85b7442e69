#include "apps/shred-encrypt/grinder/dialogs.h"

#include <algorithm>

#include "ui/dialogs.h"

namespace shred {

MessageWindow::MessageWindow(const ui::Caption& text, const ui::Caption& title)
    : Form({.caption = title.empty() ? L"Delere file(s)" : title,
            .size = ui::Px(460, 140),
            .border = ui::Border::kDialog,
            .topmost = true}) {
  text_.SetText(text);
  const int missing = std::max(0, text_.TextSize().height - text_.bounds().height);
  SetSize(bounds().width, bounds().height + missing);
  ok_.Click = [this] { Close(IDOK); };
  cancel_.Click = [this] { Close(IDCANCEL); };
  SetCancel(cancel_);
}

FolderPicker::FolderPicker()
    : Form({.caption = Text::SelectFolder,
            .size = ui::Px(480, 208),
            .border = ui::Border::kDialog}) {
  select_.Click = [this] {
    if (const auto chosen = ui::ChooseFolder(this, L"Select Folder")) {
      folder_.SetText(*chosen);
      ok_.Focus();
    }
  };
  ok_.Click = [this] { Close(IDOK); };
  cancel_.Click = [this] { Close(IDCANCEL); };
  select_.Focus();
}

WipeWindow::WipeWindow(int passes)
    : Form({.caption = L"PC Vorlen 2014 Shredder",
            .size = ui::Px(ProgressPanel::kWidth,
                           ui::kHeaderHeight + ProgressPanel::kHeight + ui::kFooterHeight),
            .border = ui::Border::kDialog}) {
  passes_.SetMax(passes);
}

void WipeWindow::Begin(const std::wstring& path, std::uint64_t size) {
  progress_.Begin(path, size);
  passes_.SetValue(0);
}

void WipeWindow::ShowProgress(const Progress& progress) {
  progress_.Show(progress);
  passes_.SetValue(progress.passes_done);
}

}  // namespace shred
