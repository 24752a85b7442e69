/*
 * Checks smoothed lines, circles and arcs pixel by pixel, along with the mixing of colors. Shapes
 * are drawn in two ways: into an array tied to a bitmap by `DIB`, or straight onto a device
 * context. Array drawing is followed by `Array2Pic` before the canvas is read. Both canvases start
 * white and equal in size, so their results can be compared directly.
 */
#include "ocx/tickctl/smooth_draw.h"

#include <gtest/gtest.h>

#include "controls/draw/canvas.h"
#include "controls/draw/color.h"

namespace tickctl {
namespace {

using controls::draw::Canvas;
using controls::draw::kBlack;
using controls::draw::kWhite;

class SmoothDrawTest : public testing::Test {
 protected:
  static constexpr int kSide = 41;

  SmoothDrawTest() {
    array_.Fill(kWhite);
    context_.Fill(kWhite);
    EXPECT_TRUE(draw_.DIB(array_.dc(), bitmap(), kSide, kSide));
  }
  // The bitmap is borrowed from the canvas, which has it selected, and must not be deleted here.
  HBITMAP bitmap() { return static_cast<HBITMAP>(GetCurrentObject(array_.dc(), OBJ_BITMAP)); }

  Canvas array_{kSide, kSide};
  Canvas context_{kSide, kSide};
  SmoothDraw draw_;
  SmoothDraw direct_;
};

TEST_F(SmoothDrawTest, LineHasSidesAndCaps) {
  EXPECT_TRUE(draw_.LineDIB(10, 10, 20, 10, kBlack));
  EXPECT_TRUE(draw_.LineDIB(30, 30, 30, 30, kBlack));
  EXPECT_FALSE(draw_.LineDIB(-30000, 30, 30000, 30, kBlack));
  EXPECT_FALSE(direct_.DIB(array_.dc(), bitmap(), 0, 5));
  draw_.Array2Pic();
  // Full ink gives 0 on the line, about half remains beside it and at its cap, and almost none at
  // the corners. The line of no length succeeds but leaves (30, 30) white.
  const int cases[][3] = {{9, 9, 254},  {21, 11, 254}, {9, 10, 127}, {15, 10, 0},
                          {15, 9, 126}, {15, 11, 127}, {30, 30, 255}};
  for (const auto& [x, y, gray] : cases)
    EXPECT_EQ(array_.Pixel(x, y), RGB(gray, gray, gray)) << x << "," << y;
}

TEST_F(SmoothDrawTest, BothWaysAgreeEvenAcrossTheEdges) {
  const COLORREF color = RGB(200, 30, 90);
  // The circle runs over the right and bottom edges (35 + 12 and 38 + 12 exceed 40), the line over
  // the top one.
  draw_.CircleDIB(35, 38, 12, 7, color, SmoothDraw::kFine);
  direct_.CircleGP(context_.dc(), 35, 38, 12, 7, color, SmoothDraw::kFine);
  EXPECT_TRUE(draw_.LineDIB(3, 30, 9, -4, color) &&
              direct_.LineGP(context_.dc(), 3, 30, 9, -4, color));
  draw_.Array2Pic();
  // Two blank canvases would agree as well, so this makes sure that something was drawn.
  EXPECT_NE(array_.Pixel(23, 38), kWhite);
  for (int i = 0; i < kSide * kSide; ++i) {
    ASSERT_EQ(array_.Pixel(i % kSide, i / kSide), context_.Pixel(i % kSide, i / kSide)) << i;
  }
}

TEST_F(SmoothDrawTest, ArcsAreMirrorImages) {
  draw_.ArcDIB(20, 20, 10, 10, 350, 90, kBlack, SmoothDraw::kFine);
  draw_.Array2Pic();
  direct_.ArcGP(context_.dc(), 20, 20, 10, 10, 350, 90, kBlack, SmoothDraw::kFine);
  // Both points are 7 across and 7 down or up from the centre, about 9.9 away and so on the radius
  // of 10. The same angles give the upper one on the context and the lower one in the array.
  EXPECT_LT(GetRValue(context_.Pixel(27, 13)), 128);
  EXPECT_LT(GetRValue(array_.Pixel(27, 27)), 128);
  EXPECT_EQ(context_.Pixel(27, 27), kWhite);
  EXPECT_EQ(array_.Pixel(27, 13), kWhite);
}

TEST(BlendColorAlphaTest, MixesOleColors) {
  // Red is 255 - 255 * 100 / 255 = 155, green 255 - 127 * 100 / 255, about 205.
  EXPECT_EQ(BlendColorAlpha(RGB(0, 128, 0), kWhite, 100), RGB(155, 205, 155));
  EXPECT_EQ(BlendColorAlpha(0x80000000 | COLOR_HIGHLIGHT, kWhite, 255),
            GetSysColor(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace tickctl
