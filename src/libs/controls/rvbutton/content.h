// Pieces of caption and picture drawing that the push buttons share. Internal to this folder.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "controls/draw/canvas.h"
#include "controls/rvbutton/look.h"
#include "imaging/alpha_dib.h"

namespace controls::faces {

// A bitmap is transparent only through a mask colour; icons and the rest bring their own shape.
enum class PictureKind { kNone, kBitmap, kIcon, kAlpha };
PictureKind KindOf(const imaging::AlphaDib* picture);

SIZE SizeOf(const imaging::AlphaDib* picture);

// Copies the bitmap's top-left corner into `box` unscaled, without the pixels of `mask`.
void DrawBitmapCorner(draw::Canvas& canvas, const imaging::AlphaDib& bitmap, const RECT& box,
                      std::optional<COLORREF> mask);
void DrawPictureScaled(draw::Canvas& canvas, const imaging::AlphaDib& picture, const RECT& box);
void DrawPictureGrey(draw::Canvas& canvas, const imaging::AlphaDib& picture, const RECT& box);

// These use the font that is selected into the canvas. An empty text is one line high.
SIZE MeasureText(draw::Canvas& canvas, std::wstring_view text, UINT format, int width = 0);
void DrawCaption(draw::Canvas& canvas, std::wstring_view text, RECT rect, COLORREF color,
                 UINT format);

constexpr RECT Moved(const RECT& rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// ---- The layout of the two older generations

struct LayoutInput {
  SIZE button{};
  SIZE text{};
  SIZE picture{};
  bool has_picture = false;
  bool has_access_key = false;
  PictureAlign picture_align = PictureAlign::kLeftOfCaption;
  CaptionAlign caption_align = CaptionAlign::kCenter;
};

struct ContentLayout {
  RECT picture{};
  RECT caption{};
};

// The places that the picture alignment alone gives.
struct Origins {
  POINT picture{};
  POINT caption{};
};
Origins PlaceByPictureAlign(const LayoutInput& in);
// Where a caption without a picture starts; an unknown alignment keeps `x`.
POINT PlaceLoneCaption(const LayoutInput& in, LONG x);

// Moves the content with the face: by a pixel when a sinking face is pressed, or with the plate
// of the drop-shadow face.
enum class ContentMotion { kStill, kSinks, kOnPlate };
ContentLayout Displaced(ContentLayout layout, ContentMotion motion, bool pressed);

constexpr RECT CaptionFocusRect(const RECT& caption) {
  return {caption.left - 2, caption.top, caption.right + 1, caption.bottom + 1};
}

// An access key's ampersand is measured but not drawn; this makes up for half of it.
inline constexpr int kAccessKeyIndent = 3;

}  // namespace controls::faces
