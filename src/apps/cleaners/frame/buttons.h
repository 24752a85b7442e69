// The cleaners' two kinds of button: skin buttons on the pages, and the older push button on
// the shortcut cleaner's footer and its list's own row.
#pragma once

#include <utility>

#include "controls/rvbutton/older.h"
#include "controls/skin_button/skin_button.h"
#include "ui/color.h"

namespace cleaners {

using SkinButton = controls::skinButton;
using OlderButton = controls::older::rvbutton;

// Every skin button of the cleaners is glossy, in the system's colours.
inline controls::skin::Look SkinLook() { return {.type = controls::skin::ButtonType::kGlossy}; }

// The one large scan button of each cleaner, in colours of its own.
inline controls::skin::Look ScanButtonLook() {
  return {.type = controls::skin::ButtonType::kToolbar,
          .scheme = controls::skin::ColorScheme::kCustom,
          .back_color = ui::kAccent,
          .back_over = ui::kAccentDark,
          .fore_color = ui::kWhite,
          .fore_over = ui::kWhite};
}

// The older push button as the shortcut cleaner's footer and result row have it.
inline OlderButton::Args OlderLook(ui::Box at, ui::Caption text) {
  return {.at = at,
          .text = std::move(text),
          .back = 0x00E3E3E3,
          .style = controls::older::Style::kBlueGlow,
          .show_focus_rect = true};
}

// "All" over a result list: a check-mode older push button, down at start, as every row starts
// ticked.
inline OlderButton::Args AllToggleLook(ui::Box at, ui::Caption text) {
  OlderButton::Args all = OlderLook(at, std::move(text));
  all.check_box_mode = all.value = true;
  return all;
}

}  // namespace cleaners
