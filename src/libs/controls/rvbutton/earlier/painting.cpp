#include "controls/rvbutton/earlier/painting.h"

#include <algorithm>
#include <iterator>

namespace controls::earlier {
namespace {

using namespace faces;

void DrawEarlierBlueGlow(const Face& f) {
  if (!f.enabled) return DrawDisabledGlass(f, 0, -0.1f);
  if (f.hot()) {
    constexpr COLORREF kLower = Rgb(0xB9E6FE);
    f.Down(1, 1, f.w - 2, f.h, ShiftColor(Rgb(0xE3F7FF), 0.02f), kLower);
    f.Fill(1, f.half, f.w - 2, f.h - 2, kLower);
    f.Outline(kGlassBlue);
    f.InnerOutline(kWhite);
  } else if (f.pressed()) {
    constexpr COLORREF kLower = Rgb(0x83C4E6);
    f.Down(1, 1, f.w - 1, f.h, Rgb(0xD5EDF9), kLower);
    f.Down(1, f.half, f.w - 2, f.h - 2, kLower, ShiftColor(kLower, -0.03f));
    f.Outline(Rgb(0x2C628B));
    f.Frame(1, 1, f.w - 2, f.h, ShiftColor(Rgb(0x9EB0BA), 0.02f));
  } else {
    DrawGlassAtRest(f);
    if (f.takes_enter()) {
      f.Outline(kGlassBlue);
      f.InnerOutline(Rgb(0x3DCDF0));
    }
  }
  if (f.has_focus) f.MarkFocus(f.Inset(2));
  f.Corners(ShiftColor(kGlassGray, 0.3f));
}

void DrawEarlierPlastic(const Face& f) {
  if (f.enabled) DrawOlderPlastic(f, -0.1f);
}

void DrawStandard(const Face& f) { DrawClassic(f, Classic::kStandard); }

// In the order of Style.
constexpr StyleRow kStyles[] = {
    {.draw = DrawStandard,
     .back_color = kButtonFace,
     .show_focus_rect = true,
     .motion = ContentMotion::kSinks},
    {.draw = [](const Face& f) { DrawClassic(f, Classic::kFlat); },
     .back_color = kButtonFace,
     .show_focus_rect = true,
     .motion = ContentMotion::kSinks},
    {.draw = DrawBlueFrame, .back_color = Rgb(0xECEBE7), .corner = 3},
    {.draw = DrawEarlierBlueGlow, .back_color = Rgb(0xE3E3E3), .corner = 3},
    {.draw = DrawFlatToolbar, .back_color = kButtonFace},
    {.draw = DrawDropShadow,
     .back_color = Rgb(0x006DAA),
     .fore_color = kWhite,
     .see_through = true,
     .motion = ContentMotion::kOnPlate},
    {.draw = DrawSilver, .back_color = Rgb(0xF1F1EC), .corner = 3},
    {.draw = [](const Face& f) { DrawBlueToolbar(f, ShiftColor(Rgb(0xD8EFF8), 0.04f)); },
     .back_color = kButtonFace,
     .corner = 3},
    {.draw = DrawAmber, .back_color = Rgb(0xADD1FF)},
    {.draw = [](const Face& f) { DrawGloss(f, f.caption_focus_rect); },
     .back_color = Rgb(0xD5D6E1),
     .show_focus_rect = true,
     .corner = 3},
    {.draw = DrawEarlierPlastic, .back_color = Rgb(0xADD1FF), .corner = 3, .see_through = true},
    {.draw = DrawStandard, .back_color = kButtonFace},
};

LONG CaptionBesidePicture(const LayoutInput& in, const Origins& at) {
  using enum PictureAlign;
  const LONG side = in.picture.cx;
  const LONG flush_right = in.button.cx - in.text.cx - 4;
  if (in.caption_align == CaptionAlign::kLeft) {
    if (in.picture_align == kLeftEdge) return side + 8;
    return in.picture_align == kLeftOfCaption ? at.picture.x + side + 4 : 4;
  }
  if (in.caption_align == CaptionAlign::kRight && in.picture_align != kRightOfCaption) {
    return in.picture_align == kRightEdge ? flush_right - side : flush_right;
  }
  return at.caption.x;
}

}  // namespace

const StyleRow& RowOf(Style style) {
  static constexpr StyleRow kNoFace{.see_through = true};
  const auto index = static_cast<size_t>(style);
  return index < std::size(kStyles) ? kStyles[index] : kNoFace;
}

ContentLayout LayOut(LayoutInput in) {
  constexpr LONG kLargestPicture = 48;
  const LONG side = std::min(in.picture.cy, kLargestPicture);
  in.picture = {side, side};
  Origins at = PlaceByPictureAlign(in);
  if (in.has_picture) {
    at.caption.x = CaptionBesidePicture(in, at);
  } else {
    at = {.caption = PlaceLoneCaption(in, at.caption.x)};
  }
  if (in.has_access_key) at.caption.x += kAccessKeyIndent;
  return {draw::Box(at.picture.x, at.picture.y, side, side),
          draw::Box(at.caption.x, at.caption.y, in.text.cx, in.text.cy)};
}

}  // namespace controls::earlier
