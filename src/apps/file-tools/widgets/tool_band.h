// The white band across the top of twinseeker's windows: the tool's tile and the window's title.
#pragma once

#include "art/tools.h"
#include "ui/look.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace file_tools {

class ToolBand {
 public:
  static constexpr int kHeight = 64;  // Pixels.

  // `reserved`: pixels at the right that the title keeps clear of.
  ToolBand(ui::Container& parent, const ui::Caption& title, int reserved = 0)
      : band_(parent, {.at = ui::Px(0, 0, parent.client_size().cx, kHeight),
                       .fill = ui::kWhite,
                       .border = kRule}),
        icon_(parent, {.at = ui::Px(ui::kMargin, 8, 48, 48), .picture = art::tools::kTwinseeker}),
        title_(parent,
               {.at = ui::Px(ui::kMargin + 60, 0,
                             parent.client_size().cx - ui::kMargin - 60 - reserved, kHeight),
                .text = title,
                .font = ui::kHeadingFont,
                .color = ui::kInk,
                .middle = true,
                .overflow = ui::Overflow::kShrink}) {}

 private:
  static constexpr COLORREF kRule = ui::Rgb(0xE4E4E4);

  ui::Shape band_;
  ui::Picture icon_;
  ui::Label title_;
};

}  // namespace file_tools
