// The look of bulkfinder's buttons.
#pragma once

#include "controls/rvbutton/older.h"

namespace file_tools {

inline constexpr COLORREF kSlate = ui::Rgb(0x686868);

inline controls::older::rvbutton::Args FlatButton(const ui::Box& at, const ui::Caption& text,
                                                  COLORREF back) {
  return {.at = at,
          .text = text,
          .font = {.bold = true},
          .color = ui::kWhite,
          .back = back,
          .style = controls::older::Style::kAmberToolbar,
          .show_focus_rect = true};
}

}  // namespace file_tools
