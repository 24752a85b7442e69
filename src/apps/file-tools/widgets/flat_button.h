// The file tools' buttons: the older push button in its flat style, with a white caption that
// turns black under the pointer.
#pragma once

#include "apps/file-tools/widgets/trim.h"
#include "controls/hover_caption.h"
#include "controls/rvbutton/older.h"

namespace file_tools {

struct FlatButtonOptions {
  bool enabled = true;
  bool visible = true;
  unsigned anchor = ui::kTopLeft;
};

class FlatButton : public controls::older::rvbutton {
 public:
  static constexpr COLORREF kSlate = ui::Rgb(0x686868);

  FlatButton(ui::Container& parent, const ui::Box& at, const ui::Caption& text,
             COLORREF back = kSlate, const FlatButtonOptions& options = {})
      : rvbutton(parent, {.at = at,
                          .text = text,
                          .font = {.bold = true},
                          .back = back,
                          .style = controls::older::Style::kAmberToolbar,
                          .visible = options.visible,
                          .enabled = options.enabled,
                          .anchor = options.anchor}) {
    controls::DarkenCaptionOnHover(*this);
  }
};

}  // namespace file_tools
