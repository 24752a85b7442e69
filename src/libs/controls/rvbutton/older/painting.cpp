#include "controls/rvbutton/older/painting.h"

#include <algorithm>
#include <iterator>

#include "controls/draw/region.h"

namespace controls::older {
namespace {

using namespace faces;

void DrawAmberToolbar(const Face& f) {
  if (f.normal() || !f.enabled) return f.Fill(f.back_color);
  f.Down(1, 1, f.w - 2, f.h - 2, Rgb(0xFFFFE1), Rgb(0xFFEAAC));
  if (f.hot()) f.Down(1, Nearest(f.h / 1.7), f.w - 2, f.h - 2, Rgb(0xFFD767), Rgb(0xFFE499));
  f.Outline(Rgb(0xFFFFE1));
  f.InnerOutline(Rgb(0x808080));
  f.Corners(Rgb(0xAEEBFF));
}

void DrawNavyAtRest(const Face& f) {
  f.Band(0, f.half, f.Shade(0.05f), f.back_color);
  f.Band(f.half, Nearest(f.h / 2.0 + 1), f.Shade(-0.01f), f.Shade(-0.13f));
}

void DrawGelGloss(const Face& f, COLORREF gel) {
  constexpr int kBottom = 16;
  const win::UniqueRegion gloss = draw::RoundedRegion({4, 1, f.w - 4, kBottom}, 16);
  for (int y = 0; y <= std::min(f.h, kBottom); ++y) {
    int x = 0;
    while (x <= f.w / 2 && !PtInRegion(gloss.get(), x, y)) ++x;
    if (x > f.w / 2) continue;
    const auto fade = static_cast<float>(-0.07 * (y / 2.0));
    f.Row(y, x, f.w - x + 1, MixColors(kWhite, ShiftColor(ShiftColor(gel, 0.2f), fade)));
  }
}

void DrawGelCorners(const Face& f, COLORREF color) {
  constexpr POINT kArc[] = {{7, 1}, {6, 1}, {5, 2}, {4, 3}, {4, 4}, {3, 5}, {2, 6}, {2, 7}, {1, 8}};
  for (const POINT& point : kArc) {
    for (const int x : {point.x, f.w - point.x}) {
      for (const int y : {point.y, f.h - 2 - point.y}) f.canvas.Dot(x, y, color);
    }
  }
}

void DrawGel(const Face& f) {
  const bool lit = f.pressed() || f.hot() || f.takes_enter();
  COLORREF gel = f.pressed() ? Rgb(0x3A75BB) : lit ? Rgb(0x548FD5) : f.back_color;
  const COLORREF light = ShiftColor(gel, f.pressed() ? 0.2f : lit ? 0.18f : 0.1f);
  f.canvas.FillRegion(draw::RoundedRegion({1, 1, f.w + 1, f.h - 1}, 18).get(), gel);
  DrawGelGloss(f, gel);

  f.Down(4, 10, f.w - 7, f.h - 15, gel, ShiftColor(light, 0.08f));
  f.Row(f.h - 5, 5, f.w - 4, ShiftColor(light, 0.08f));
  f.Row(f.h - 4, 6, f.w - 5, ShiftColor(light, 0.09f));
  f.Row(f.h - 3, 8, f.w - 7, ShiftColor(light, 0.1f));
  f.Row(1, 10, f.w - 8, lit ? Rgb(0xC9C9FF) : ShiftColor(light, 0.2f));
  for (const int x : {8, f.w - 8}) f.canvas.Dot(x, 1, ShiftColor(gel, -0.1f));

  if (!f.enabled) gel = ShiftColor(gel, 0.2f);
  const COLORREF outline = ShiftColor(gel, -0.34f);
  f.Row(0, 8, f.w, outline);
  f.Row(f.h - 2, 8, f.w - 7, outline);
  for (const int x : {1, f.w - 1}) f.Column(x, 9, f.h - 9, outline);
  DrawGelCorners(f, ShiftColor(gel, -0.4f));
}

void DrawHorizontalGradient(const Face& f) {
  f.Across(0, 0, f.w, f.h, f.Shade(f.pressed() ? -0.05f : 0), f.Shade(f.pressed() ? 0.03f : 0.08f));
  f.Outline(Rgb(0x7E807D));
  f.MarkFocus(f.Inset(3));
}

// In the order of Style.
constexpr StyleRow kStyles[] = {
    {.draw = [](const Face& f) { DrawClassic(f, Classic::kStandard); },
     .back_color = kButtonFace,
     .show_focus_rect = true,
     .motion = ContentMotion::kSinks,
     .checked_is_pressed = false},
    {.draw = [](const Face& f) { DrawClassic(f, Classic::kFlat); },
     .back_color = kButtonFace,
     .show_focus_rect = true,
     .motion = ContentMotion::kSinks},
    {.draw = DrawBlueFrame, .back_color = Rgb(0xECEBE7), .corner = 3},
    {.draw = DrawSilver,
     .back_color = Rgb(0xF1F1EC),
     .corner = 4,
     .motion = ContentMotion::kSinks,
     .checked_is_pressed = false},
    {.draw = DrawBlueGlow, .back_color = Rgb(0xE3E3E3), .corner = 3},
    {.draw = DrawDropShadow,
     .back_color = Rgb(0x006DAA),
     .fore_color = kWhite,
     .show_focus_rect = true,
     .see_through = true,
     .motion = ContentMotion::kOnPlate},
    {.draw = [](const Face& f) { DrawGloss(f, f.caption_focus_rect); },
     .back_color = Rgb(0xD5D6E1),
     .show_focus_rect = true,
     .corner = 3},
    {.draw = DrawAmber, .back_color = Rgb(0xADD1FF)},
    {.draw = DrawAmberToolbar,
     .back_color = kButtonFace,
     .rings_focus = true,
     .corner = 3,
     .motion = ContentMotion::kSinks},
    {.draw = DrawFlatToolbar, .back_color = kButtonFace, .checked_is_pressed = false},
    {.draw = [](const Face& f) { DrawOlderPlastic(f, -0.5f); },
     .back_color = Rgb(0xADD1FF),
     .corner = 4},
    {.draw = [](const Face& f) { DrawClassic(f, Classic::kStandardOnHover); },
     .back_color = kButtonFace},
    {.draw = [](const Face& f) { DrawClassic(f, Classic::kFlatOnHover); },
     .back_color = kButtonFace},
    {.draw = [](const Face& f) { DrawNavyFrame(f, DrawNavyAtRest); }, .back_color = Rgb(0xCAE1FC)},
    {.draw = DrawGel,
     .back_color = Rgb(0xD0D0D0),
     .corner = 18,
     .overhang = 2,
     .see_through = true},
    {.draw = DrawHorizontalGradient, .back_color = Rgb(0xA7CAE6), .show_focus_rect = true},
};

// Moves the caption, and a picture that goes with it, to the caption's own side.
void AlignCaptionBesidePicture(const LayoutInput& in, LONG pw, Origins& at) {
  using enum PictureAlign;
  const PictureAlign picture = in.picture_align;
  const LONG flush_right = in.button.cx - in.text.cx - 4;
  LONG& x = at.caption.x;
  if (in.caption_align == CaptionAlign::kLeft) {
    if (picture == kLeftEdge || picture == kLeftOfCaption) {
      x = pw + 8;
    } else {
      x = picture == kRightEdge && x < 4 ? flush_right - pw : 4;
    }
    if (picture == kLeftOfCaption) at.picture.x = 4;
    if (picture == kRightOfCaption) at.picture.x = in.text.cx + 4;
  } else if (in.caption_align == CaptionAlign::kCenter) {
    if (picture == kRightEdge) x = x >= 0 ? in.button.cx / 2 - in.text.cx / 2 : flush_right - pw;
  } else if (in.caption_align == CaptionAlign::kRight) {
    x = picture == kRightEdge || picture == kRightOfCaption ? flush_right - pw : flush_right;
    if (picture == kLeftEdge) x = std::max(x, pw + 4);
    if (picture == kLeftOfCaption) at.picture.x = flush_right - pw - 4;
    if (picture == kRightOfCaption) at.picture.x = in.button.cx - pw - 4;
  }
}

}  // namespace

const StyleRow& RowOf(Style style) {
  static constexpr StyleRow kNoFace{.see_through = true};
  const auto index = static_cast<size_t>(style);
  return index < std::size(kStyles) ? kStyles[index] : kNoFace;
}

ContentLayout LayOut(const LayoutInput& in) {
  Origins at = PlaceByPictureAlign(in);
  at.picture = {std::max(at.picture.x, 1L), std::max(at.picture.y, 1L)};
  SIZE box = in.picture;
  if (in.button.cx < at.picture.x + box.cx) box.cx = in.button.cx - 8;
  if (in.button.cy < at.picture.y + box.cy) box.cy = in.button.cy - 4;
  if (in.has_picture) {
    AlignCaptionBesidePicture(in, box.cx, at);
  } else {
    at = {.caption = PlaceLoneCaption(in, at.caption.x)};
  }
  if (in.has_access_key) at.caption.x += kAccessKeyIndent;
  return {draw::Box(at.picture.x, at.picture.y, box.cx, box.cy),
          draw::Box(at.caption.x, at.caption.y, in.text.cx, in.text.cy)};
}

}  // namespace controls::older
