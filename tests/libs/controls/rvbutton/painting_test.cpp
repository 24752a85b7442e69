/*
 * Checks the drawing code of the three button generations on a bare canvas, without making a
 * window. Tables of cases give a style, a state and the colour expected at one pixel, and
 * ExpectPixels runs them through a small function that picks the generation. The later tests check
 * where pictures and captions are placed, and how a picture blends with what lies under it.
 */
#include "controls/rvbutton/earlier/painting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "controls/rvbutton/current/content.h"
#include "controls/rvbutton/current/faces.h"
#include "controls/rvbutton/older/painting.h"

namespace controls {
namespace {

using enum ButtonState;
using enum PictureAlign;

constexpr int kWidth = 100, kHeight = 27;
// The three channels differ, so a shade made by adding or taking the same amount from each is easy
// to recognise: RGB(95, 115, 135) is this colour less 5. The container colour marks pixels that
// the face leaves unpainted.
constexpr COLORREF kBack = RGB(100, 120, 140), kContainer = RGB(1, 2, 3);

// Bits to be joined with "|". Being absent means enabled, so kPlain is an ordinary, enabled
// button.
enum Trait { kPlain = 0, kChecked = 1, kOver = 2, kDefault = 4, kDisabled = 8 };

// The style is a plain number because each generation has its own enum; the function given to
// ExpectPixels converts it.
struct PixelCase {
  int style;
  ButtonState state;
  int traits;
  POINT at;
  COLORREF expected;
};

template <class Draw>
void ExpectPixels(std::initializer_list<PixelCase> cases, Draw draw) {
  for (const PixelCase& c : cases) {
    ButtonLook look;
    look.state = c.state;
    look.parent_active = true;
    look.checked = c.traits & kChecked;
    look.mouse_over = c.traits & kOver;
    look.is_default = c.traits & kDefault;
    look.enabled = !(c.traits & kDisabled);
    look.back_color = kBack;
    // A fresh canvas for each case, so nothing painted by one style can pass for the work of
    // another.
    draw::Canvas canvas(kWidth, kHeight);
    canvas.Fill(kContainer);
    draw(c.style, faces::Face(canvas, look));
    EXPECT_EQ(canvas.Pixel(c.at.x, c.at.y), c.expected)
        << "style " << c.style << " at " << c.at.x << "," << c.at.y;
  }
}

// Shades stop at 0 in each channel. Style 10 at (1, 1) is the back colour less 128: 100 and 120
// fall to 0 and 140 becomes 12.
TEST(OlderFaces, HaveTheirColors) {
  ExpectPixels(
      {
          {2, kHot, kPlain, {50, 25}, RGB(229, 151, 0)},
          {2, kNormal, kDefault, {50, 25}, RGB(105, 130, 238)},
          {3, kHot, kChecked, {50, 23}, RGB(250, 249, 248)},
          {4, kNormal, kPlain, {50, 14}, RGB(95, 115, 135)},
          {4, kNormal, kDefault, {50, 1}, RGB(72, 216, 251)},
          {4, kPressed, kPlain, {1, 14}, RGB(83, 176, 225)},
          {4, kHot, kDisabled, {50, 14}, RGB(108, 128, 148)},
          {5, kNormal, kPlain, {99, 26}, kContainer},
          {5, kPressed, kPlain, {99, 26}, RGB(177, 197, 217)},
          {6, kPressed, kPlain, {50, 14}, RGB(74, 94, 114)},
          {7, kHot, kPlain, {50, 9}, RGB(255, 234, 172)},
          {7, kHot, kPlain, {50, 10}, RGB(255, 215, 103)},
          {7, kPressed, kChecked, {50, 10}, RGB(255, 171, 63)},
          {7, kPressed, kChecked | kOver, {50, 10}, RGB(255, 143, 70)},
          {8, kHot, kPlain, {50, 16}, RGB(255, 215, 103)},
          {9, kPressed, kChecked, {50, 10}, RGB(225, 230, 232)},
          {10, kPressed, kPlain, {50, 5}, RGB(92, 112, 132)},
          {10, kNormal, kPlain, {1, 1}, RGB(0, 0, 12)},
          {11, kNormal, kPlain, {0, 0}, kBack},
          {13, kPressed, kChecked, {0, 0}, RGB(0, 0, 128)},
          {14, kNormal, kDefault, {2, 14}, RGB(84, 143, 213)},
          {15, kPressed, kPlain, {1, 10}, RGB(87, 107, 127)},
          {16, kNormal, kPlain, {50, 10}, kContainer},
      },
      [](int style, const faces::Face& f) { older::RowOf(older::Style{style}).draw(f); });
}

// The same number may mean another face here: style 10 at (1, 1) is the back colour less 26, where
// the older set has RGB(0, 0, 12).
TEST(EarlierFaces, GoByTheirOwnNumbers) {
  ExpectPixels(
      {
          {3, kNormal, kDefault, {50, 1}, RGB(61, 205, 240)},
          {3, kPressed, kPlain, {0, 5}, RGB(44, 98, 139)},
          {7, kHot, kPlain, {0, 5}, RGB(97, 158, 202)},
          {8, kHot, kPlain, {50, 10}, RGB(255, 215, 103)},
          {10, kNormal, kPlain, {1, 1}, RGB(74, 94, 114)},
          {10, kNormal, kDisabled, {50, 10}, kContainer},
      },
      [](int style, const faces::Face& f) { earlier::RowOf(earlier::Style{style}).draw(f); });
}

// Hex colours are 0xBBGGRR, so 0x066237 is RGB(55, 98, 6).
TEST(CurrentFaces, HaveTheirColors) {
  ExpectPixels(
      {
          {0, kNormal, kDisabled, {50, 10}, kContainer},
          {2, kNormal, kPlain, {0, 5}, 0x066237},
          {2, kNormal, kDefault, {50, 25}, 0x66A7A8},
          {3, kHot, kPlain, {50, 14}, 0xFFE9C1},
          {4, kPressed, kChecked, {50, 10}, 0xADC9C7},
          {4, kPressed, kChecked | kOver, {50, 10}, 0xB7D3D1},
          {5, kNormal, kPlain, {50, 14}, kBack},
          {7, kPressed, kPlain, {50, 1}, draw::kWhite},
          {8, kPressed, kPlain, {50, 10}, 0x468FFF},
          {9, kPressed, kDisabled, {50, 20}, kBack},
          {10, kNormal, kDisabled, {0, 5}, RGB(49, 69, 89)},
      },
      [](int style, const faces::Face& f) {
        // This generation also takes a colour scheme. The expected values hold for olive alone
        // where a style follows the scheme.
        current::RowOf(current::Style{style}).draw(f, current::ColorScheme::kOlive);
      });
}

// RECT has no comparison of its own. An array can be compared, and a failure prints its numbers.
std::array<LONG, 4> Sides(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
std::array<LONG, 2> Corner(const RECT& r) { return {r.left, r.top}; }
using Four = std::array<LONG, 4>;
using Two = std::array<LONG, 2>;

TEST(OlderLayout, PlacesPictureAndCaption) {
  faces::LayoutInput in{.button = {100, 30},
                        .text = {40, 13},
                        .picture = {32, 32},
                        .has_picture = true,
                        .picture_align = kLeftEdge};
  // The picture keeps its width of 32, but its height is cut to 26 in a button 30 high.
  EXPECT_EQ(Sides(older::LayOut(in).picture), (Four{4, 1, 36, 27}));
  EXPECT_EQ(Corner(older::LayOut(in).caption), (Two{46, 9}));
  in.picture_align = kLeftOfCaption;
  EXPECT_EQ(Corner(older::LayOut(in).picture), (Two{14, 1}));
  // The picture ends at 14 + 32 = 46 and the caption starts 3 pixels after it.
  EXPECT_EQ(Corner(older::LayOut(in).caption), (Two{49, 9}));
  in.caption_align = CaptionAlign::kLeft;
  EXPECT_EQ(Corner(older::LayOut(in).picture), (Two{4, 1}));
  EXPECT_EQ(Corner(earlier::LayOut(in).caption), (Two{50, 9}));
  in.has_picture = false;
  in.has_access_key = true;
  in.caption_align = CaptionAlign::kRight;
  // The text is 40 wide, so starting at 59 it ends at 99, one short of the right edge.
  EXPECT_EQ(Corner(older::LayOut(in).caption), (Two{59, 9}));
}

// Makes a picture one pixel high. Values are 0xAARRGGBB, and the flag tells whether the top byte
// counts as alpha.
imaging::AlphaDib PictureOf(std::initializer_list<imaging::Pixel> row, bool alpha) {
  imaging::Pixels pixels(static_cast<int>(row.size()), 1);
  pixels.data = row;
  pixels.alpha = alpha;
  return imaging::AlphaDib(pixels);
}

TEST(CurrentLayout, MakesRoomForPictureAndSymbol) {
  const imaging::AlphaDib picture(imaging::Pixels(16, 16));
  current::Content content{.caption = L"Fix", .picture = &picture, .drop_down_symbol = 6};
  // Reads the content by reference, so a change to it shows in the next call.
  const auto lay_out = [&] { return current::LayOut(content, {75, 23}, {20, 13}); };
  // The symbol takes the last 15 of the 75 pixels, and the picture and caption share what lies to
  // its left.
  EXPECT_EQ(Sides(lay_out().symbol), (Four{60, 4, 75, 20}));
  EXPECT_EQ(Corner(lay_out().caption), (Two{27, 5}));
  EXPECT_EQ(Corner(lay_out().picture), (Two{7, 3}));
  // A caption of spaces counts as none, so the picture moves from 7 to 21, nearer the middle.
  content.caption = L"  ";
  EXPECT_EQ(Corner(lay_out().picture), (Two{21, 3}));
}

TEST(CurrentPicture, IsComposedPixelByPixel) {
  const imaging::AlphaDib bitmap = PictureOf({0xFFE664FF, 0xFFFF00FF}, false);
  // The colour is already multiplied by its alpha. With alpha 128, red becomes 128 + 100 * 127 /
  // 255 = 177, where 100 is the red underneath.
  const imaging::AlphaDib glass = PictureOf({0x80800000, 0}, true);
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  struct Case {
    const imaging::AlphaDib& picture;
    current::PictureInk ink;
    COLORREF first;
  };
  // Grey weighs the channels by 0.299, 0.587 and 0.114: 230, 100 and 255 give 156. An opacity of
  // 52 keeps about a fifth of the picture, so red 230 over 100 gives 126.
  const Case cases[] = {
      {bitmap, {}, RGB(230, 100, 255)},
      {bitmap, {.effect = current::PictureEffect::kLighten}, RGB(255, 114, 255)},
      {bitmap, {.effect = current::PictureEffect::kDarken}, RGB(195, 85, 217)},
      {bitmap, {.grey = true}, RGB(156, 156, 156)},
      {bitmap, {.opacity = 52}, RGB(126, 115, 162)},
      {bitmap, {.silhouette = kContainer}, kContainer},
      {glass, {}, RGB(177, 59, 69)},
  };
  // Taken by copy, since the mask colour is filled in below.
  for (Case c : cases) {
    draw::Canvas canvas(2, 1);
    canvas.Fill(kBack);
    c.ink.mask_color = kMagenta;
    current::DrawButtonPicture(canvas, c.picture, 0, 0, c.ink);
    EXPECT_EQ(canvas.Pixel(0, 0), c.first);
    // The second pixel is either the mask colour or fully clear, so the background must survive
    // every effect, even the silhouette.
    EXPECT_EQ(canvas.Pixel(1, 0), kBack);
  }
}

}  // namespace
}  // namespace controls
