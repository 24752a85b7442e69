// The cleaners' two kinds of button: skin buttons, and the older push button that the junk
// cleaner's scan, result and list tabs and most of the shortcut cleaner's window have.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "controls/rvbutton/older.h"
#include "controls/skin_button/skin_button.h"
#include "ui/color.h"

namespace cleaners {

using SkinButton = controls::skinButton;

// The older push button, with a name for one that shows only a picture.
class OlderButton : public controls::older::rvbutton {
 public:
  OlderButton(ui::Container& parent, const Args& args, std::wstring name = {})
      : rvbutton(parent, args) {
    SetName(std::move(name));
  }
};

// Every skin button of the cleaners is glossy, in the system's colours.
inline controls::skin::Look SkinLook() { return {.type = controls::skin::ButtonType::kGlossy}; }

// The junk cleaner's large scan button on its status page, in colours of its own.
inline controls::skin::Look ScanButtonLook() {
  return {.type = controls::skin::ButtonType::kToolbar,
          .scheme = controls::skin::ColorScheme::kCustom,
          .back_color = ui::kAccent,
          .back_over = ui::kAccentDark,
          .fore_color = ui::kWhite,
          .fore_over = ui::kWhite};
}

// The one look of every older push button of the cleaners, quiet builds included.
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

// For a page that both cleaners show, where each window has its own kind of button.
enum class ButtonKind { kSkin, kOlder };

// A glossy skin button, or the older push button in its one look with the same place, caption,
// picture, tooltip and name.
inline std::unique_ptr<ui::DrawnControl> MakeButton(ui::Container& parent, ButtonKind kind,
                                                    const SkinButton::Args& args) {
  if (kind == ButtonKind::kSkin) return std::make_unique<SkinButton>(parent, args);
  OlderButton::Args older = OlderLook(args.at, args.text.empty() ? args.name : args.text);
  older.font = args.font;
  older.picture = args.picture;
  older.tooltip = args.tooltip;
  older.visible = args.visible;
  older.enabled = args.enabled;
  return std::make_unique<OlderButton>(parent, older, args.name);
}

}  // namespace cleaners
