// The "X" in the top right corner of a window that has no title bar.
#pragma once

#include "ui/container.h"
#include "ui/look.h"

namespace file_tools {

class CloseMark : public ui::Label {
 public:
  static constexpr int kWidth = 44;  // Pixels.

  explicit CloseMark(ui::Container& parent)
      : Label(parent, {.at = ui::Px(parent.client_size().cx - kWidth, 0, kWidth, 36),
                       .text = L"X",
                       .font = ui::kHeadingFont,
                       .color = ui::kWhite,
                       .align = ui::Align::kCenter,
                       .middle = true,
                       .cursor = IDC_HAND}) {}
};

}  // namespace file_tools
