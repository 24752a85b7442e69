#include "controls/skin_button/skin_content.h"

#include <algorithm>

namespace controls::skin {
namespace {

using enum ButtonType;
using enum PicturePosition;

constexpr UINT kCaptionFormat = DT_CENTER | DT_WORDBREAK;

bool IsDark(COLORREF c) { return draw::Red(c) + draw::Green(c) + draw::Blue(c) <= 384; }

}  // namespace

Layout PlaceContent(SIZE button, SIZE text, SIZE picture, PicturePosition position,
                    bool blank_caption) {
  RECT caption = draw::Box(position == kLeft ? picture.cx + 1 : 1,
                           position == kAbove ? picture.cy + 1 : 1, text.cx, text.cy);
  OffsetRect(&caption, (button.cx - caption.right - (position == kRight ? picture.cx + 4 : 0)) / 2,
             (button.cy - caption.bottom - (position == kBelow ? picture.cy + 4 : 0)) / 2);
  POINT at{(button.cx - picture.cx) / 2, (button.cy - picture.cy) / 2};
  if (!blank_caption) {
    if (position == kLeft) at.x = caption.left - picture.cx - 4;
    if (position == kRight) at.x = caption.right + 4;
    if (position == kAbove) at.y = caption.top - picture.cy - 2;
    if (position == kBelow) at.y = caption.bottom + 2;
  }
  return {caption, at};
}

Content::Content(draw::Canvas& canvas, const Scene& scene)
    : canvas_(canvas),
      scene_(scene),
      colors_(scene.colors),
      type_(scene.look.type),
      layout_(LayoutCaption()) {}

Layout Content::LayoutCaption() {
  const PicturePosition position = scene_.look.picture_position;
  const SIZE picture{scene_.picture.width, scene_.picture.height};
  const bool beside = position == kLeft || position == kRight;
  RECT text{0, 0, canvas_.width() - 3 - (beside ? picture.cx : 0), 0};
  DrawTextW(canvas_.dc(), scene_.caption.data(), static_cast<int>(scene_.caption.size()), &text,
            kCaptionFormat | DT_CALCRECT);
  return PlaceContent({canvas_.width(), canvas_.height()}, {text.right, text.bottom}, picture,
                      position, scene_.caption.find_first_not_of(L' ') == scene_.caption.npos);
}

void Content::Write(int shift, COLORREF color) {
  RECT rect = layout_.caption;
  OffsetRect(&rect, shift, shift);
  const HDC dc = canvas_.dc();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  DrawTextW(dc, scene_.caption.data(), static_cast<int>(scene_.caption.size()), &rect,
            kCaptionFormat);
}

void Content::DrawCaption() {
  if (scene_.state == State::kDisabled) return DrawDisabledCaption();
  if (scene_.state == State::kUp) {
    DrawCaptionEffect(0);
    Write(0, scene_.hovering ? colors_.text_over : colors_.text);
  } else if (type_ == kMetal) {
    Write(0, colors_.text_over);
  } else if (type_ == kGradient) {
    Write(1, colors_.Offset(colors_.shadow, -50));
    Write(0, colors_.highlight);
  } else {
    DrawCaptionEffect(1);
    Write(1, type_ == kPlatinum ? colors_.light : colors_.text_over);
  }
}

void Content::DrawDisabledCaption() {
  if (type_ == kMetal || type_ == kSoft || type_ == kToolbar) {
    Write(0, colors_.shadow);
  } else if (type_ == kGlossy) {
    Write(0, colors_.Proportional(colors_.raised, -104));
  } else {
    Write(1, colors_.highlight);
    Write(0, type_ == kGradient ? colors_.face : colors_.shadow);
  }
}

template <class F>
void Content::DrawEffectCopies(COLORREF base, int shift, F draw_copy) {
  const SpecialEffect effect = scene_.look.special_effect;
  if (effect <= SpecialEffect::kNone) return;
  const int offset = effect == SpecialEffect::kSunken ? 40 : -40;
  draw_copy(shift + 1, colors_.Offset(base, offset));
  if (effect < SpecialEffect::kShadow) draw_copy(shift - 1, colors_.Offset(base, -offset));
}

void Content::DrawCaptionEffect(int shift) {
  COLORREF base = colors_.face;
  if (type_ == kPlatinum && scene_.state == State::kDown) {
    base = colors_.Offset(colors_.shadow, -16);
  } else if (type_ == kGlossy || type_ == kPlatinum || type_ == kGradient) {
    base = colors_.raised;
  } else if (type_ == kToolbar && scene_.state == State::kUp && scene_.hovering) {
    base = colors_.selection_light;
  }
  DrawEffectCopies(base, shift, [this](int at, COLORREF color) { Write(at, color); });
}

void Content::DrawPictureEffect(int shift, imaging::ConstPixelView picture) {
  const COLORREF base = type_ == kGlossy ? colors_.raised
                        : shift == -1    ? colors_.selection_light
                                         : colors_.face;
  DrawEffectCopies(base, shift, [&](int at, COLORREF color) {
    BlitPicture(picture, at, Ink::kSilhouette, color);
  });
}

void Content::DrawPicture() {
  if (!scene_.picture.top) return;
  switch (scene_.state) {
    case State::kUp:
      DrawUpPicture();
      break;
    case State::kDown:
      DrawDownPicture();
      break;
    case State::kDisabled:
      DrawDisabledPicture();
      break;
  }
  const bool has_caption = type_ >= kChunky && type_ <= kGradient && type_ != kPictureOnly;
  if (scene_.look.picture_position == kBehind && has_caption) DrawCaption();
}

void Content::DrawUpPicture() {
  if (!scene_.hovering) {
    DrawPictureEffect(0, scene_.picture);
    const Ink resting = type_ == kToolbar ? Ink::kBlended : Ink::kColors;
    BlitPicture(scene_.picture, 0, scene_.look.use_greyscale ? Ink::kGrey : resting);
  } else if (type_ == kToolbar) {
    DrawPictureEffect(-1, scene_.picture);
    BlitPicture(scene_.picture, 1, Ink::kSilhouette, colors_.shadow);
    BlitPicture(scene_.picture, -1, Ink::kColors);
  } else {
    const auto picture = scene_.picture_over.top ? scene_.picture_over : scene_.picture;
    DrawPictureEffect(0, picture);
    BlitPicture(picture, 0, Ink::kColors);
  }
}

void Content::DrawDownPicture() {
  const int shift = type_ == kMetal || type_ == kToolbar ? 0 : 1;
  if (scene_.picture_over.top && type_ != kToolbar) {
    return BlitPicture(scene_.picture_over, shift, Ink::kColors);
  }
  DrawPictureEffect(shift, scene_.picture);
  BlitPicture(scene_.picture, shift, Ink::kColors);
}

void Content::DrawDisabledPicture() {
  if (type_ == kGlossy) return BlitPicture(scene_.picture, 1, Ink::kGrey);
  if (type_ != kMetal && type_ != kSoft && type_ != kToolbar) {
    BlitPicture(scene_.picture, 1, Ink::kDarkSilhouette, colors_.highlight);
  }
  BlitPicture(scene_.picture, 0, Ink::kDarkSilhouette,
              type_ == kToolbar ? colors_.Offset(colors_.shadow, 13) : colors_.shadow);
}

void Content::BlitPicture(imaging::ConstPixelView picture, int shift, Ink ink, COLORREF color) {
  const auto inked = [ink, color](COLORREF source, COLORREF below) {
    switch (ink) {
      case Ink::kGrey:
        return draw::GreyColor(source);
      case Ink::kBlended:
        return draw::MapChannels(source, below, [](int s, int b) { return (2 * s + b) / 3; });
      case Ink::kSilhouette:
        return color;
      case Ink::kDarkSilhouette:
        return IsDark(source) ? color : below;
      default:
        return source;
    }
  };
  const bool masked = scene_.look.use_mask_color;
  for (int row = 0; row < std::min(picture.height, scene_.picture.height); ++row) {
    for (int column = 0; column < std::min(picture.width, scene_.picture.width); ++column) {
      const imaging::Pixel pixel = imaging::Unpremultiplied(picture.Row(row)[column]);
      int alpha = static_cast<int>(imaging::AlphaOf(pixel));
      COLORREF source = draw::Rgb(pixel);
      if (!masked) {
        source = draw::BlendColors(source, colors_.mask, alpha);
        alpha = 255;
      } else if (alpha == 0 || source == colors_.mask) {
        continue;
      }
      const int x = layout_.picture.x + shift + column;
      const int y = layout_.picture.y + shift + row;
      canvas_.Overlay(x, y, inked(source, canvas_.Pixel(x, y)), alpha);
    }
  }
}

}  // namespace controls::skin
