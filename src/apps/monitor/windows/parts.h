// What the monitor's windows have in common.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/language.h"
#include "controls/rvbutton/earlier.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/look.h"

namespace monitor {

using common::Text;
using common::TextOf;
using ui::Px;

inline const ui::Font kBandFont = ui::TrebuchetBold(10.5f);

// The glossy style 3 of the earlier build, which most of the monitor's buttons have. Its face is
// graded from the back colour at rest, and light blue under the pointer and while pressed.
class Button : public controls::earlier::rvbutton {
 public:
  struct Colors {
    COLORREF back;
    COLORREF text;
  };
  // The style's own colours.
  static constexpr Colors kPlain{RGB(227, 227, 227), RGB(0, 0, 0)};

  struct Args {
    ui::Box at;
    ui::Caption text;
    // What a screen reader says of a button that shows only a picture; never drawn.
    ui::Caption name;
    Colors colors = kPlain;
    ui::Asset picture;
    ui::Caption tooltip;
    bool visible = true;
  };

  Button(ui::Container& parent, const Args& args);
};

// The cross at the top right of a window that has no frame. It is a square of `side` pixels.
class CloseMark : public ui::Picture {
 public:
  CloseMark(ui::Form& form, int side, ui::Asset picture);
};

// The same as a bold "X" in `color`.
class CloseLabel : public ui::Label {
 public:
  CloseLabel(ui::Form& form, int side, COLORREF color);
};

// A line around a window that has no frame. Make it after what it is to lie on.
class Outline : public ui::Item {
 public:
  Outline(ui::Form& form, COLORREF color);

 private:
  void OnPaint(HDC dc, const RECT& area) override;
  bool HitTest(POINT) const override { return false; }

  COLORREF color_;
};

// The place that is `margin` away from the screen's bottom right corner, and clear of the taskbar.
ui::Box CornerPlace(const ui::Form& form, ui::Size margin);
void MoveToCorner(ui::Form& form, ui::Size margin);

void ShowFileProperties(std::wstring_view path);

}  // namespace monitor
