#include "controls/rvbutton/current/picture.h"

#include "controls/draw/color.h"
#include "controls/rvbutton/content.h"

namespace controls::current {
namespace {

using faces::PictureKind;

constexpr COLORREF kIconBackground = draw::Rgb(0xC0C0C0);

constexpr int LightenByte(int value) { return value * 293 / 255; }
constexpr int DarkenByte(int value) { return value * 217 / 255; }

COLORREF Tinted(COLORREF color, const PictureInk& ink) {
  if (ink.silhouette) return *ink.silhouette;
  if (ink.grey) return draw::GreyColor(color);
  if (ink.effect == PictureEffect::kLighten) return draw::MapChannels(color, LightenByte);
  if (ink.effect == PictureEffect::kDarken) return draw::MapChannels(color, DarkenByte);
  return color;
}

}  // namespace

void DrawButtonPicture(draw::Canvas& canvas, const imaging::AlphaDib& picture, int x, int y,
                       const PictureInk& ink) {
  const PictureKind kind = faces::KindOf(&picture);
  const COLORREF mask = kind == PictureKind::kIcon ? kIconBackground : ink.mask_color;
  const imaging::ConstPixelView pixels = picture.View();
  for (int row = 0; row < pixels.height; ++row) {
    for (int column = 0; column < pixels.width; ++column) {
      const imaging::Pixel pixel = pixels.Row(row)[column];
      const int alpha = static_cast<int>(imaging::AlphaOf(pixel));
      COLORREF color = draw::Rgb(pixel);
      int weight = ink.opacity;
      if (kind == PictureKind::kAlpha) {
        color = draw::Rgb(imaging::Unpremultiplied(pixel));
        weight = alpha * ink.opacity / 255;
      } else {
        if (kind == PictureKind::kIcon && alpha == 0) color = kIconBackground;
        if (ink.use_mask_color && color == mask) weight = 0;
      }
      if (weight > 0) canvas.Overlay(x + column, y + row, Tinted(color, ink), weight);
    }
  }
}

}  // namespace controls::current
