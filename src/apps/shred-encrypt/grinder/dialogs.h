// The shredder's small windows.
#pragma once

#include <string>

#include "apps/shred-encrypt/progress_panel.h"
#include "art/shred-encrypt.h"
#include "controls/rvbutton/older.h"
#include "controls/themed_progress/progress_bar.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/look.h"

namespace shred {

// The look of the shredder's two progress bars.
inline constexpr controls::ProgressBar::Look kBarLook{
    .theme = 8, .text_style = 4, .text_effect = 5};

// The shredder's push buttons: the older build, grey, or teal with a white caption.
using Button = controls::older::rvbutton;
inline Button::Args ButtonArgs(ui::Box at, ui::Caption text, bool primary = false,
                               unsigned anchor = ui::kTopLeft) {
  return {.at = at,
          .text = std::move(text),
          .font = {.bold = primary},
          .color = primary ? ui::kWhite : RGB(0, 0, 0),
          .back = primary ? ui::kAccent : 0x00E3E3E3,
          .style = controls::older::Style::kBlueGlow,
          .show_focus_rect = true,
          .anchor = anchor};
}

// A message or a question, as high as its text needs. Closes with IDOK or IDCANCEL.
class MessageWindow : public ui::Form {
 public:
  MessageWindow(const ui::Caption& text, const ui::Caption& title);

 private:
  ui::Footer footer_{*this};
  ui::Picture picture_{*this,
                       {.at = ui::Px(20, 24, 40, 40), .picture = art::shred_encrypt::kWarning}};
  ui::Label text_{*this,
                  {.at = ui::Px(72, 16, 372, 56),
                   .align = ui::Align::kCenter,
                   .middle = true,
                   .anchor = ui::kAllEdges}};
  // Cancel comes first, so that it has the focus and a stray Enter erases nothing.
  Button cancel_{*this, ButtonArgs(footer_.ButtonAt(104), common::Text::DialogCancel, false,
                                   ui::kBottomRight)};
  Button ok_{*this, ButtonArgs(footer_.ButtonAt(0), common::Text::Ok, true, ui::kBottomRight)};
};

class FolderPicker : public ui::Form {
 public:
  FolderPicker();

  std::wstring folder() const { return folder_.text(); }

 private:
  using Text = common::Text;

  ui::HeaderBand header_{*this, {.title = Text::SelectFolder}};
  ui::Footer footer_{*this};
  ui::Label prompt_{
      *this,
      {.at = ui::Px(16, 90, 448, 16), .text = TextOf(Text::SelectFolder) + L".............."}};
  ui::Edit folder_{*this, {.at = ui::Px(16, 111, 344, 22), .read_only = true}};
  Button select_{*this, ButtonArgs(ui::Px(368, 108, 96, 28), Text::Select)};
  Button cancel_{*this, ButtonArgs(footer_.ButtonAt(104), Text::DialogCancel)};
  Button ok_{*this, ButtonArgs(footer_.ButtonAt(0), Text::Ok, true)};
};

// Stands over the main window during an erase run.
class WipeWindow : public ui::Form {
 public:
  explicit WipeWindow(int passes);

  void Begin(const std::wstring& path, std::uint64_t size);
  void ShowProgress(const Progress& progress);

 private:
  ui::HeaderBand header_{*this, {.title = common::Text::FilegrinderTitle}};
  ProgressPanel progress_{*this, ui::kHeaderHeight};
  ui::Footer footer_{*this};
  ui::Label passes_label_{
      *this,
      {.at = ui::Px(16, 224, 116, 20), .text = common::Text::OverwritePasses, .middle = true}};
  controls::ProgressBar passes_{*this,
                                {.at = ui::Px(140, 224, 404, 20), .look = kBarLook, .value = 0}};
};

}  // namespace shred
