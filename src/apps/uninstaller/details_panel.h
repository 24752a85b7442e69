// The panel below the list: the selected program's values, and the bars that act on it.
#pragma once

#include <deque>
#include <functional>

#include "apps/uninstaller/widgets.h"
#include "controls/picture/luc_picture.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace uninstaller {

// An icon and a text on a bar that fades in under the pointer.
class ActionBar {
 public:
  // Where the bar, its icon and its text lie in the panel, in twips.
  struct Place {
    int top, icon_top;
    POINT text;
  };

  ActionBar(ui::Container& parent, const Place& place, Text text, ui::Asset icon,
            std::function<void()> action);

 private:
  // Leaves the pointer to the bar below.
  template <class Base>
  struct Overlay : Base {
    using Base::Base;
    bool HitTest(POINT) const override { return false; }
  };

  void Highlight(bool on);

  controls::lucPicture bar_;
  Overlay<controls::lucPicture> icon_;
  Overlay<ui::Label> label_;
};

class DetailsPanel : public ui::Panel {
 public:
  DetailsPanel(ui::Container& parent, const ui::Box& at, const ui::Caption& idle_heading);

  void AddAction(Text text, ui::Asset icon, std::function<void()> action);
  void Show(const Details& details, HICON icon);
  void Clear();

  ui::Event<> IconClick;

 private:
  void Fill(const Details& details);

  ui::Caption idle_heading_;
  ui::Shape band_{
      *this, {.at = {0, 0, bounds().width, 480}, .fill = ui::kAccent, .anchor = ui::kAlongTop}};
  ui::Label heading_{*this,
                     {.at = {240, 75, 7815, 375},
                      .text = idle_heading_,
                      .font = ui::TrebuchetBold(12),
                      .color = ui::kWhite,
                      .overflow = ui::Overflow::kEllipsis}};
  ui::Picture icon_{*this,
                    {.at = {480, 1680, 855, 735}, .name = L"program icon", .cursor = IDC_HAND}};
  ui::Shape rule_{*this, {.at = {8640, 720, 15, 2835}, .fill = ui::kRuleGray}};
  std::deque<Field> fields_;
  std::deque<ActionBar> bars_;
};

}  // namespace uninstaller
