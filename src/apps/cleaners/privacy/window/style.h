// What the cleaner's windows and pages share.
#pragma once

#include "controls/rvbutton/current.h"
#include "ui/color.h"
#include "ui/font.h"
#include "ui/look.h"

namespace privacy {

enum class Mode {
  kInteractive,  // tracewipe
  kQuiet,        // tracewipe-quiet, which the one-click scan starts and commands
};

inline constexpr int kWindowOpacity = 248;
inline constexpr COLORREF kDarkGray = ui::Rgb(0x404040);

// Twips. The window's size takes in its frame; what lies below the banner follows the client
// that the frame leaves.
inline constexpr int kWindowWidth = 13095;
inline constexpr int kWindowHeight = 9120;
inline constexpr int kBannerHeight = 1095;
inline constexpr int kBottomBarHeight = 600;

// The buttons that stand alone, as against the page buttons in their column: the glossy style 3,
// which shows its face at rest, where the toolbar style 7 would be flat until pointed at.
inline controls::current::rvbutton::Args CommandButton(const ui::Box& at, const ui::Caption& text,
                                                       bool bold = false) {
  return {.at = at,
          .text = text,
          .font = bold ? ui::kBoldFont : ui::Font{},
          .style = controls::current::Style::kBlueGlow};
}

using ui::Trebuchet;
using ui::TrebuchetBold;

}  // namespace privacy
