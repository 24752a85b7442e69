// Shows the scan's progress until the main window opens.
#pragma once

#include <string_view>

#include "apps/cleaners/privacy/window/style.h"
#include "common/language.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shape.h"

namespace privacy {

class SplashWindow : public ui::Form {
 public:
  SplashWindow()
      : Form({.caption = common::Text::Scanning,
              .size = {4815, 1455},
              .border = ui::Border::kNone,
              .position = ui::Position::kCenterScreen,
              .back = ui::kFooterGray,
              .opacity = kWindowOpacity,
              .topmost = true,
              .in_taskbar = false}) {}

  // An empty name leaves the status line as it is.
  void ShowStep(int percent, std::wstring_view name) {
    bar_.SetValue(percent);
    if (name.empty()) return;
    status_.SetText(TextOf(common::Text::Scanning) + L' ' + std::wstring(name) + L"....");
  }

 private:
  ui::Shape band_{*this, {.at = {0, 0, 4815, 615}, .fill = kDarkGray}};
  ui::Label status_{*this,
                    {.at = {120, 0, 4575, 615},
                     .text = common::Text::ProcessingPleaseWait,
                     .font = Trebuchet(9.75f),
                     .color = ui::kWhite,
                     .align = ui::Align::kCenter,
                     .middle = true}};
  controls::StyledProgressBar bar_{
      *this,
      {.at = {240, 885, 4335, 285}, .color = ui::kAccent, .scrolling = controls::BarLook::kSmooth}};
};

}  // namespace privacy
