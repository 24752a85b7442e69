#include "ui/label.h"

#include <algorithm>
#include <utility>

#include "ui/container.h"
#include "ui/paint.h"

namespace ui {

Label::Label(Container& parent, const Args& args)
    : Item(parent, Basics::Of(args), args.name),
      color_(args.color),
      back_(args.back),
      align_(args.align),
      middle_(args.middle),
      overflow_(args.overflow),
      mnemonic_(args.mnemonic) {}

void Label::SetColor(COLORREF color) {
  if (std::exchange(color_, color) != color) Invalidate();
}

void Label::SetBack(COLORREF back) {
  if (std::exchange(back_, back) != back) Invalidate();
}

UINT Label::TextFlags() const {
  constexpr UINT kByAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  constexpr UINT kByOverflow[] = {DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS,
                                  DT_SINGLELINE | DT_END_ELLIPSIS, DT_SINGLELINE | DT_PATH_ELLIPSIS,
                                  DT_SINGLELINE | DT_END_ELLIPSIS};
  return kByAlign[static_cast<int>(align_)] | kByOverflow[static_cast<int>(overflow_)] |
         (mnemonic_ ? 0 : DT_NOPREFIX);
}

Font Label::FittingFont() const {
  constexpr float kSmallestPoints = 7.5f;
  constexpr float kOnePixel = 0.75f;
  Font fitting = font();
  while (overflow_ == Overflow::kShrink && fitting.points > kSmallestPoints &&
         MeasureText(text(), fitting, DT_SINGLELINE).cx > ToPixels(bounds().width)) {
    fitting.points -= kOnePixel;
  }
  return fitting;
}

Size Label::TextSize() const {
  const SIZE size = MeasureText(text(), FittingFont(), TextFlags(), ToPixels(bounds().width));
  return Px(size.cx, size.cy);
}

Box Label::TextBox() const {
  const Box& box = bounds();
  const Size size = TextSize();
  const int width = std::min(size.width, box.width);
  const int height = std::min(size.height, box.height);
  const int spare = box.width - width;
  const int left = align_ == Align::kRight    ? box.left + spare
                   : align_ == Align::kCenter ? box.left + spare / 2
                                              : box.left;
  return {left, middle_ ? box.top + (box.height - height) / 2 : box.top, width, height};
}

void Label::OnPaint(HDC dc, const RECT& area) {
  FillArea(dc, area, back_);
  RECT place = area;
  if (middle_) place.top += std::max(0, ToPixels(bounds().height - TextSize().height) / 2);
  PaintText(dc, place, text(), FittingFont(), enabled() ? color_ : SystemColor(COLOR_GRAYTEXT),
            TextFlags());
}

void Label::OnAccessKey() {
  const auto& siblings = parent()->children();
  for (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end(); ++it) {
    auto* control = dynamic_cast<Control*>(*it);
    if (control && control->visible() && control->enabled()) return control->Focus();
  }
}

}  // namespace ui
