// The "X" at the right end of the white band across the top of a window that has no title bar.
#pragma once

#include "ui/container.h"
#include "ui/look.h"

namespace file_tools {

class CloseMark : public ui::Label {
 public:
  static constexpr int kWidth = 40;  // Pixels.

  CloseMark(ui::Container& parent, int band_height, COLORREF color)
      : Label(parent, {.at = ui::Px(parent.client_size().cx - kWidth, 0, kWidth, band_height),
                       .text = L"X",
                       .font = ui::kHeadingFont,
                       .color = color,
                       .align = ui::Align::kCenter,
                       .middle = true,
                       .cursor = IDC_HAND}) {}
};

}  // namespace file_tools
