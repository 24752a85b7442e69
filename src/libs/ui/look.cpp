#include "ui/look.h"

#include "ui/container.h"
#include "ui/shape.h"

namespace ui {
namespace {

constexpr int kIconSize = 48;
constexpr int kTitleHeight = 28;
constexpr int kSubtitleHeight = 16;
constexpr COLORREF kSubtitleColor = Rgb(0xD6EEF6);

// A line of the header's text, `top` pixels below the top of the two lines.
Box TextLine(const Container& parent, const HeaderBand::Args& args, int top, int height) {
  const int left = kMargin + (args.icon.empty() ? 0 : kIconSize + kGap + kGap / 2);
  const int block = kTitleHeight + (args.subtitle.empty() ? 0 : kSubtitleHeight);
  return Px(left, (args.height - block) / 2 + top,
            parent.client_size().cx - left - kMargin - args.reserved, height);
}

Box AlongBottom(const Container& parent, int height) {
  const SIZE size = parent.client_size();
  return Px(0, size.cy - height, size.cx, height);
}

}  // namespace

HeaderBand::HeaderBand(Container& parent, const Args& args)
    : band_(parent, {.at = Px(0, 0, parent.client_size().cx, args.height), .anchor = kAlongTop}),
      icon_(parent, {.at = Px(kMargin, (args.height - kIconSize) / 2, kIconSize, kIconSize),
                     .picture = args.icon}),
      title_(parent, {.at = TextLine(parent, args, 0, kTitleHeight),
                      .text = args.title,
                      .font = kTitleFont,
                      .color = kWhite,
                      .middle = true,
                      .overflow = Overflow::kShrink,
                      .anchor = kAlongTop}),
      subtitle_(parent, {.at = TextLine(parent, args, kTitleHeight, kSubtitleHeight),
                         .text = args.subtitle,
                         .color = kSubtitleColor,
                         .overflow = Overflow::kEllipsis,
                         .anchor = kAlongTop}) {
  band_.Paint = [this, framed = !args.icon.empty()](HDC dc, const RECT& area) {
    FillGradient(dc, area, kAccentDark, kAccent, false);
    if (!framed) return;
    // A white rim sets off a tile of any colour, teal included.
    constexpr int kRim = 2;
    constexpr int kRimRadius = 12;
    RECT rim = icon_.pixel_bounds();
    InflateRect(&rim, kRim, kRim);
    PaintRounded(dc, rim, kRimRadius, kWhite, kTransparent);
  };
}

Footer::Footer(Container& parent, int height)
    : Item(parent, {.at = AlongBottom(parent, height), .anchor = kAlongBottom}) {}

Box Footer::ButtonAt(int from_right, int width) const {
  const RECT area = pixel_bounds();
  return Px(area.right - kMargin - from_right - width, (area.top + area.bottom - kButtonHeight) / 2,
            width, kButtonHeight);
}

void Footer::OnPaint(HDC dc, const RECT& area) {
  FillArea(dc, area, kFooterGray);
  FillArea(dc, {area.left, area.top, area.right, area.top + 1}, kRuleGray);
}

}  // namespace ui
