#include "controls/rvbutton/current/content.h"

#include <algorithm>
#include <string>

#include "controls/rvbutton/content.h"
#include "controls/rvbutton/current/faces.h"

namespace controls::current {
namespace {

using namespace faces;
using enum PictureAlign;

constexpr int kDropDownWidth = 16;
constexpr COLORREF kSilver = Rgb(0xC0C0C0);

bool HasDropDown(const Content& c) { return c.drop_down_symbol != 0 || c.drop_down_separator; }
bool PictureAtLeft(const Content& c) {
  return c.picture_align == kLeftEdge || c.picture_align == kLeftOfCaption;
}
bool PictureAtRight(const Content& c) {
  return c.picture_align == kRightEdge || c.picture_align == kRightOfCaption;
}
bool PictureAbove(const Content& c) {
  return c.picture_align == kTopEdge || c.picture_align == kAboveCaption;
}
bool PictureBelow(const Content& c) {
  return c.picture_align == kBottomEdge || c.picture_align == kBelowCaption;
}
UINT TextFormat(const Content& c) { return DT_WORDBREAK | (c.right_to_left ? DT_RTLREADING : 0); }

RECT AlignCaption(const Content& c, SIZE button, SIZE text) {
  const LONG picture_width = SizeOf(c.picture).cx;
  const RECT rect = draw::Box(0, (button.cy - text.cy) / 2, text.cx, text.cy);
  switch (c.caption_align) {
    case CaptionAlign::kLeft:
      return Moved(rect, 2, 0);
    case CaptionAlign::kCenter: {
      LONG x = (button.cx + picture_width - text.cx) / 2;
      if (HasDropDown(c)) x -= kDropDownWidth / 2;
      if (PictureAbove(c) || PictureBelow(c)) x -= picture_width / 2;
      return Moved(rect, x, 0);
    }
    case CaptionAlign::kRight:
      return Moved(rect, button.cx - text.cx - 4, 0);
  }
  return draw::Box(0, 0, text.cx, text.cy);
}

RECT MakeRoomForPicture(const Content& c, SIZE button, RECT caption) {
  const SIZE picture = SizeOf(c.picture);
  const LONG room = picture.cx + 4;
  const bool centered = c.caption_align == CaptionAlign::kCenter;
  if (PictureAtRight(c)) {
    if (button.cx - room < caption.right) {
      caption.right = button.cx - room;
      caption.left -= room;
    }
    return Moved(caption, centered ? -12 : 0, 0);
  }
  if (c.picture_align == kBehindCaption) return Moved(caption, centered ? -16 : 0, 0);
  if (PictureAbove(c)) return Moved(caption, 0, picture.cy / 2);
  if (PictureBelow(c)) return Moved(caption, 0, -(picture.cy / 2));
  if (PictureAtLeft(c) && !centered && caption.left < room) {
    caption.left = room;
    caption.right += room;
  }
  return caption;
}

POINT PlaceButtonPicture(const Content& c, SIZE button, const RECT& caption) {
  const auto [width, height] = SizeOf(c.picture);
  const LONG drop_down = HasDropDown(c) ? kDropDownWidth : 0;
  const POINT center{(button.cx - width) / 2 - drop_down / 2, (button.cy - height) / 2};
  if (c.caption.find_first_not_of(L' ') == std::wstring_view::npos) return center;
  switch (c.picture_align) {
    case kLeftEdge:
      return {3, center.y};
    case kLeftOfCaption:
      return {caption.left - width - 4, center.y};
    case kRightEdge:
      return {std::max(button.cx - width - 3 - drop_down, caption.right + 2), center.y};
    case kRightOfCaption:
      return {std::max(caption.right + 4 - drop_down, caption.right + 2), center.y};
    case kTopEdge:
      return {center.x, 4};
    case kAboveCaption:
      return {center.x, caption.top - height - 2};
    case kBottomEdge:
      return {center.x, button.cy - height - 4};
    case kBelowCaption:
      return {center.x, caption.bottom + 2};
    default:
      return center;
  }
}

void DrawSeparator(const Face& f) {
  const COLORREF face = f.canvas.Pixel(7, 7);
  f.Column(f.w - kDropDownWidth, 3, f.h - 3, ShiftColor(face, -0.1f));
  f.Column(f.w - kDropDownWidth + 1, 3, f.h - 3, ShiftColor(face, 0.1f));
}

void DrawPictureAndShadow(const Face& f, const Content& c, const RECT& rect) {
  const auto draw_at = [&](int offset, std::optional<COLORREF> silhouette = {}) {
    PictureInk ink = c.picture_ink;
    ink.silhouette = silhouette;
    DrawButtonPicture(f.canvas, *c.picture, rect.left + offset, rect.top + offset, ink);
  };
  if (c.picture_lifted) {
    draw_at(0, kSilver);
    draw_at(-2);
    return;
  }
  draw_at(0);
  if (!c.picture_shadow) return;
  const COLORREF shadow = MixColors(Rgb(0x808080), f.back_color);
  draw_at(2, ShiftColor(shadow, 0.05f));
  draw_at(1, ShiftColor(shadow, -0.1f));
  draw_at(0);
}

void DrawCaptionAndEffects(const Face& f, const Content& c, const RECT& rect) {
  const auto draw_at = [&](int dx, int dy, COLORREF color) {
    DrawCaption(f.canvas, c.caption, Moved(rect, dx, dy), color, DT_CENTER | TextFormat(c));
  };
  const auto outline = [&](COLORREF color) {
    for (const int dx : {1, -1}) {
      for (const int dy : {1, -1}) draw_at(dx, dy, color);
    }
  };
  if (c.caption_effects == CaptionEffects::kEmbossed) draw_at(-1, -1, f.Shade(0.14f));
  if (c.caption_effects == CaptionEffects::kEngraved) draw_at(1, 1, f.Shade(0.14f));
  if (c.caption_effects == CaptionEffects::kShadowed) draw_at(1, 1, kSilver);
  if (c.caption_effects == CaptionEffects::kLightOutline) outline(f.Shade(0.1f));
  if (c.caption_effects == CaptionEffects::kDarkOutline) outline(f.Shade(-0.1f));
  if (c.caption_effects != CaptionEffects::kNone) draw_at(0, 0, c.ink);
  draw_at(0, 0, c.caption_ink);
}

void DrawDropDownSymbol(const Face& f, const Content& c, const RECT& rect) {
  const win::UniqueFont marlett(
      CreateFontW(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET, 0, 0, 0, 0, L"Marlett"));
  const win::Selected font(f.canvas.dc(), marlett.get());
  DrawCaption(f.canvas, std::to_wstring(c.drop_down_symbol).substr(0, 1), rect, c.ink,
              DT_WORDBREAK);
}

}  // namespace

ContentRects LayOut(const Content& c, SIZE button, SIZE text) {
  RECT caption = AlignCaption(c, button, text);
  if (c.picture) caption = MakeRoomForPicture(c, button, caption);
  if (c.caption_align == CaptionAlign::kRight && HasDropDown(c)) {
    caption = Moved(caption, -kDropDownWidth, 0);
  }
  if (c.style == Style::kSystemThemed) {
    caption = {std::max(caption.left, 4L), std::max(caption.top, 4L),
               std::min(caption.right, button.cx - 4), std::min(caption.bottom, button.cy - 4)};
  }
  const POINT picture = PlaceButtonPicture(c, button, caption);
  const SIZE size = SizeOf(c.picture);
  return {caption,
          draw::Box(picture.x, picture.y, size.cx, size.cy),
          {button.cx - 15, Nearest(button.cy / 2.0 - 7), button.cx, Nearest(button.cy / 2.0 + 8)}};
}

void DrawButtonContent(const Face& f, const Content& c) {
  const int reserved = !HasDropDown(c) ? 8 : PictureAtRight(c) ? 24 : kDropDownWidth;
  const SIZE text = MeasureText(f.canvas, c.caption, TextFormat(c), f.w - reserved);
  const ContentRects at = LayOut(c, {f.w, f.h}, text);
  if (c.drop_down_separator && (PictureAtRight(c) || f.w - 8 > at.caption.right)) DrawSeparator(f);

  const StyleRow& row = RowOf(c.style);
  const int sink = f.pressed() ? row.sink : 0;
  const int symbol_sink = f.pressed() ? row.sink + row.symbol_sink : 0;
  if (c.picture) DrawPictureAndShadow(f, c, Moved(at.picture, sink, sink));
  DrawCaptionAndEffects(f, c, Moved(at.caption, sink, sink));
  if (c.drop_down_symbol != 0) DrawDropDownSymbol(f, c, Moved(at.symbol, symbol_sink, symbol_sink));
}

}  // namespace controls::current
