// The splash window, and the window that shows where a backup went.
#pragma once

#include <string>

#include "common/language.h"
#include "controls/push_button.h"
#include "controls/themed_progress/progress_bar.h"
#include "ui/frameless_form.h"
#include "ui/inputs.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace file_types {

using common::Text;

// On this program's forms the arrow keys do nothing on a button.
class Button : public controls::PushButton {
 public:
  Button(ui::Container& parent, Args args) : PushButton(parent, WithoutArrows(args)) {}

 private:
  static Args WithoutArrows(Args args) {
    args.arrows_move_focus = false;
    return args;
  }
};

class SplashWindow : public ui::Form {
 public:
  SplashWindow();

  void ShowPercent(int percent);

 private:
  ui::Label title_{*this,
                   {.at = ui::Px(16, 20, 388, 32),
                    .text = Text::ExtmapperTitle,
                    .font = ui::kTitleFont,
                    .color = ui::kAccent,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink}};
  ui::Label activity_{*this, {.at = ui::Px(16, 72, 320, 16), .text = Text::LoadingFileTypes}};
  ui::Label percent_{*this,
                     {.at = ui::Px(344, 72, 60, 16), .text = L"0%", .align = ui::Align::kRight}};
  controls::ProgressBar bar_{*this,
                             {.at = ui::Px(16, 94, 388, 18),
                              .look = {.theme = 10,
                                       .text_style = 0,
                                       .custom_color1 = ui::kAccent,
                                       .custom_color2 = ui::kRuleGray},
                              .value = 0}};
  ui::Shape outline_{*this, {.at = ui::Px(0, 0, 420, 132), .border = ui::kAccentDark}};
};

class BackupWindow : public ui::FramelessForm {
 public:
  // Either may be empty.
  BackupWindow(const std::wstring& extension_file, const std::wstring& type_file);

 private:
  // A path under its caption, with the button that opens it.
  struct FileRow {
    FileRow(BackupWindow& window, int top, Text caption, const std::wstring& file);

    ui::Label label;
    ui::Edit path;
    Button open;
  };

  Button exit_{*this, {.at = footer().ButtonAt(0), .text = Text::Exit, .primary = true}};
  FileRow extension_;
  FileRow type_;
};

}  // namespace file_types
