// The fonts and buttons that the launcher's windows share.
#pragma once

#include "common/language.h"
#include "controls/rvbutton/older.h"
#include "ui/font.h"

namespace launcher {

using common::Text;
using common::TextOf;
using PushButton = controls::older::rvbutton;

inline constexpr wchar_t kProductName[] = L"PC Vorlen 2014";

inline ui::Font Trebuchet(float points = 8.25f) { return {L"Trebuchet MS", points}; }
inline ui::Font TrebuchetBold(float points = 8.25f) { return {L"Trebuchet MS", points, true}; }

inline PushButton::Args PlainButton(ui::Box at, Text text) {
  return {.at = at,
          .text = text,
          .font = Trebuchet(),
          .back = 0x00E3E3E3,
          .style = controls::older::Style::kBlueGlow};
}

}  // namespace launcher
