#include "controls/rvbutton/content.h"

#include <algorithm>

#include "controls/draw/color.h"

namespace controls::faces {
namespace {

void Render(draw::Canvas& canvas, const imaging::AlphaDib& picture, const RECT& box,
            imaging::GrayScale gray_scale) {
  // To the picture class a size of 0 is its own size, and a negative one mirrors.
  if (IsRectEmpty(&box)) return;
  picture.Render(canvas.dc(), {.x = box.left,
                               .y = box.top,
                               .width = box.right - box.left,
                               .height = box.bottom - box.top,
                               .gray_scale = gray_scale});
}

}  // namespace

PictureKind KindOf(const imaging::AlphaDib* picture) {
  using enum imaging::eImageFormatUC;
  if (!picture || !*picture) return PictureKind::kNone;
  if (picture->ImageType() == img_Icon || picture->ImageType() == img_Cursor) {
    return PictureKind::kIcon;
  }
  return picture->Alpha() ? PictureKind::kAlpha : PictureKind::kBitmap;
}

SIZE SizeOf(const imaging::AlphaDib* picture) {
  return picture ? SIZE{picture->Width(), picture->Height()} : SIZE{};
}

void DrawBitmapCorner(draw::Canvas& canvas, const imaging::AlphaDib& bitmap, const RECT& box,
                      std::optional<COLORREF> mask) {
  const imaging::ConstPixelView pixels = bitmap.View();
  const int width = std::min<int>(pixels.width, box.right - box.left);
  const int height = std::min<int>(pixels.height, box.bottom - box.top);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF color = draw::Rgb(pixels.Row(y)[x]);
      if (color != mask) canvas.Dot(box.left + x, box.top + y, color);
    }
  }
}

void DrawPictureScaled(draw::Canvas& canvas, const imaging::AlphaDib& picture, const RECT& box) {
  Render(canvas, picture, box, imaging::GrayScale::kNone);
}

void DrawPictureGrey(draw::Canvas& canvas, const imaging::AlphaDib& picture, const RECT& box) {
  Render(canvas, picture, box, imaging::GrayScale::kSimpleAverage);
}

SIZE MeasureText(draw::Canvas& canvas, std::wstring_view text, UINT format, int width) {
  if (text.empty()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas.dc(), &metrics);
    return {0, metrics.tmHeight};
  }
  RECT rect{0, 0, width, 0};
  DrawTextW(canvas.dc(), text.data(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
  return {rect.right, rect.bottom};
}

void DrawCaption(draw::Canvas& canvas, std::wstring_view text, RECT rect, COLORREF color,
                 UINT format) {
  if (text.empty()) return;
  const HDC dc = canvas.dc();
  SetBkMode(dc, TRANSPARENT);
  // Hinted glyphs may ink a pixel or two beyond the measured width, so only the button's own edges
  // bound the caption.
  const COLORREF previous = SetTextColor(dc, color);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format | DT_NOCLIP);
  SetTextColor(dc, previous);
}

Origins PlaceByPictureAlign(const LayoutInput& in) {
  const auto [w, h] = in.button;
  const auto [tw, th] = in.text;
  const auto [pw, ph] = in.picture;
  const POINT picture{(w - pw) / 2, (h - ph) / 2};
  const POINT text{w / 2 - tw / 2, h / 2 - th / 2};
  const POINT text_below{text.x, text.y + ph / 2 + 2};
  const POINT text_above{text.x, text.y - ph / 2 - 2};
  const LONG right_edge = w - pw - 4;
  switch (in.picture_align) {
    case PictureAlign::kLeftEdge:
      return {{4, picture.y}, {std::max(text.x + pw / 2, pw + 8), text.y}};
    case PictureAlign::kLeftOfCaption:
      return {{std::max((w - pw - tw) / 2, 4L), picture.y},
              {std::max(text.x + pw / 2 + 3, pw + 8), text.y}};
    case PictureAlign::kRightEdge:
      return {{right_edge, picture.y}, {right_edge - tw, text.y}};
    case PictureAlign::kRightOfCaption: {
      const LONG x = text.x - pw / 2 - 3;
      return {{std::min((w - pw + tw) / 2, right_edge), picture.y},
              {x < 0 ? right_edge - tw : x, text.y}};
    }
    case PictureAlign::kBehindCaption:
      return {picture, text};
    case PictureAlign::kTopEdge:
      return {{picture.x, 4}, text_below};
    case PictureAlign::kAboveCaption:
      return {{picture.x, std::max((h - ph - th) / 2, 4L)}, text_below};
    case PictureAlign::kBottomEdge:
      return {{picture.x, h - ph - 4}, text_above};
    case PictureAlign::kBelowCaption:
      return {{picture.x, std::min((h - ph + th) / 2, h - ph - 4)}, text_above};
  }
  return {};
}

POINT PlaceLoneCaption(const LayoutInput& in, LONG x) {
  if (in.caption_align == CaptionAlign::kLeft) x = 4;
  if (in.caption_align == CaptionAlign::kCenter) x = in.button.cx / 2 - in.text.cx / 2;
  if (in.caption_align == CaptionAlign::kRight) x = in.button.cx - in.text.cx - 4;
  return {x, in.button.cy / 2 - in.text.cy / 2};
}

ContentLayout Displaced(ContentLayout layout, ContentMotion motion, bool pressed) {
  if (motion == ContentMotion::kSinks && pressed) {
    return {Moved(layout.picture, 1, 1), Moved(layout.caption, 1, 1)};
  }
  if (motion != ContentMotion::kOnPlate) return layout;
  if (!pressed) return {Moved(layout.picture, -1, -1), Moved(layout.caption, -2, -2)};
  layout = {Moved(layout.picture, 2, 2), Moved(layout.caption, 1, 1)};
  ++layout.caption.top;
  return layout;
}

}  // namespace controls::faces
