#include "ui/label.h"

#include <algorithm>
#include <utility>

#include "ui/container.h"
#include "ui/paint.h"
#include "win/handle.h"

namespace ui {
namespace {

// Wine breaks a word that is longer than the line one letter too late and cuts that letter off, so
// such a word is broken here first: after the last backslash that fits, as in a path, or else after
// the last letter that fits.
std::wstring BreakLongWords(std::wstring_view text, const Font& font, int width) {
  if (width <= 0) return std::wstring(text);
  const win::UniqueDC dc(CreateCompatibleDC(nullptr));
  const win::Selected selected(dc.get(), font.handle());
  std::wstring laid_out;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find_first_of(L" \t\r\n", start), text.size());
    std::wstring_view word = text.substr(start, end - start);
    while (!word.empty()) {
      int fit = 0;
      SIZE size{};
      GetTextExtentExPointW(dc.get(), word.data(), static_cast<int>(word.size()), width, &fit,
                            nullptr, &size);
      if (fit >= std::ssize(word)) {
        laid_out += word;
        break;
      }
      size_t cut = std::max(1, fit);
      const size_t slash = word.substr(0, cut).find_last_of(L'\\');
      if (slash != std::wstring_view::npos && slash > 0) cut = slash + 1;
      laid_out.append(word.substr(0, cut)).push_back(L'\n');
      word.remove_prefix(cut);
    }
    if (end < text.size()) laid_out.push_back(text[end]);
    start = end + 1;
  }
  return laid_out;
}

}  // namespace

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

std::wstring Label::LaidOutText() const {
  if (overflow_ != Overflow::kWrap) return text();
  return BreakLongWords(text(), FittingFont(), ToPixels(bounds().width));
}

Size Label::TextSize() const {
  const SIZE size =
      MeasureText(LaidOutText(), FittingFont(), TextFlags(), ToPixels(bounds().width));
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
  PaintText(dc, place, LaidOutText(), FittingFont(),
            enabled() ? color_ : SystemColor(COLOR_GRAYTEXT), TextFlags());
}

void Label::OnAccessKey() {
  const auto& siblings = parent()->children();
  for (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end(); ++it) {
    auto* control = dynamic_cast<Control*>(*it);
    if (control && control->visible() && control->enabled()) return control->Focus();
  }
}

}  // namespace ui
