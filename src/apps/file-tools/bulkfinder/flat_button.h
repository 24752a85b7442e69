// bulkfinder's buttons: flat with a white caption, and amber with a black one under the pointer.
#pragma once

#include "apps/file-tools/widgets/trim.h"
#include "controls/hover_caption.h"
#include "controls/rvbutton/older.h"

namespace file_tools {

class FlatButton : public controls::older::rvbutton {
 public:
  static constexpr COLORREF kSlate = ui::Rgb(0x686868);

  FlatButton(ui::Container& parent, const ui::Box& at, const ui::Caption& text,
             COLORREF back = kSlate)
      : rvbutton(parent, {.at = at,
                          .text = text,
                          .font = {.bold = true},
                          .back = back,
                          .style = controls::older::Style::kAmberToolbar,
                          .show_focus_rect = true}) {
    controls::DarkenCaptionOnHover(*this);
  }
};

}  // namespace file_tools
