// The frame, fonts and buttons that the launcher's windows share.
#pragma once

#include <utility>

#include "common/language.h"
#include "controls/rvbutton/older.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/look.h"

namespace launcher {

using common::Text;
using common::TextOf;
using PushButton = controls::older::rvbutton;

using ui::Trebuchet;
using ui::TrebuchetBold;

// `frame_included` where the page lays its lower rows out from the client that the frame leaves.
inline ui::Form::Args Page(ui::Caption caption, ui::Size size, COLORREF back = ui::kWhite,
                           bool frame_included = false) {
  return {.caption = std::move(caption),
          .size = size,
          .frame_included = frame_included,
          .border = ui::Border::kDialog,
          .position = ui::Position::kCenterScreen,
          .back = back};
}

inline PushButton::Args PlainButton(ui::Box at, ui::Caption text) {
  return {.at = at,
          .text = text,
          .font = Trebuchet(8.25f),
          .back = 0x00E3E3E3,
          .style = controls::older::Style::kBlueGlow};
}

}  // namespace launcher
