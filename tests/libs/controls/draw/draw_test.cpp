/*
 * Fixes the color arithmetic and the canvas drawing to the exact value and pixel. The color tests
 * use inputs on which other ways of rounding would give another result. The canvas tests paint on
 * bitmaps of a few pixels and read them back, also with boxes that reach past the edges.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/draw/canvas.h"
#include "controls/draw/color.h"
#include "win/handle.h"

namespace controls::draw {
namespace {

TEST(Color, ShiftsByTheSameStepWhateverTheChannel) {
  // A step is the factor times 255, rounded: 0.05 gives 12.75 and so 13.
  const std::pair<float, int> kSteps[] = {{0.01f, 3}, {0.05f, 13}, {0.1f, 26},
                                          {0.2f, 51}, {0.3f, 77},  {0.34f, 87}};
  for (const auto& [factor, step] : kSteps) {
    EXPECT_EQ(ShiftColor(RGB(100, 101, 250), factor),
              ClampedRgb(100 + step, 101 + step, 250 + step));
    // The smallest step is 3, so a blue of 2 ends at 0 for each of the factors.
    EXPECT_EQ(ShiftColor(RGB(100, 101, 2), -factor), RGB(100 - step, 101 - step, 0));
  }
}

TEST(Color, RoundsHalvesToEven) {
  // Half of 255 is 127.5: 200 becomes 72.5 and goes down to 72, while 201 becomes 73.5 and goes up
  // to 74.
  EXPECT_EQ(ShiftColor(RGB(200, 201, 0), -0.5f), RGB(72, 74, 0));
  EXPECT_EQ(MixColors(RGB(255, 100, 0), RGB(100, 100, 1)), RGB(178, 100, 0));
}

TEST(Color, AlphaBlendDividesBy256BetweenItsEnds) {
  // The two weights add up to 255 but the sum is divided by 256, so white on white gives 255 * 255
  // / 256, cut to 254. The ends, 0 and 255, give their color exactly.
  EXPECT_EQ(OverlayColor(kWhite, kWhite, 128), RGB(254, 254, 254));
  EXPECT_EQ(OverlayColor(kWhite, kBlack, 255), kWhite);
  EXPECT_EQ(OverlayColor(kBlack, kWhite, 0), kWhite);
}

TEST(Color, TranslatesSystemColorsAndRefusesNonsense) {
  EXPECT_EQ(TranslateColor(SystemColor(COLOR_HIGHLIGHT)), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(TranslateColor(SystemColor(200)), CLR_INVALID);
  // The second argument is the answer for a value that is no color; without it the answer is
  // CLR_INVALID.
  EXPECT_EQ(TranslateColor(0x7F000000, kBlack), kBlack);
}

TEST(Canvas, GradientTruncatesAndIsLaidOutOverItsWholeBox) {
  Canvas canvas(4, 4);
  canvas.Gradient(Box(0, 0, 4, 1), kBlack, RGB(10, 0, 0), Direction::kHorizontal);
  // Four pixels make three steps, so this one is 10 / 3, cut to 3, and the next 20 / 3, cut to 6.
  EXPECT_EQ(canvas.Pixel(1, 0), RGB(3, 0, 0));
  EXPECT_EQ(canvas.Pixel(2, 0), RGB(6, 0, 0));
  EXPECT_EQ(canvas.Pixel(3, 0), RGB(10, 0, 0));

  canvas.Gradient(Box(0, 1, 4, 1), kWhite, kWhite, Direction::kVertical);
  EXPECT_EQ(canvas.Pixel(0, 1), RGB(254, 254, 254));

  canvas.Gradient(Box(-3, -2, 11, 11), kBlack, RGB(100, 0, 0), Direction::kVertical);
  // The box starts at -2, so this pixel is 5 of 10 steps down, although the canvas shows just part
  // of the box.
  EXPECT_EQ(canvas.Pixel(3, 3), RGB(50, 0, 0));
  canvas.Gradient(Box(-1, 0, 7, 5), kBlack, RGB(100, 0, 0), Direction::kDiagonalUp);
  // Columns count from the left and rows from the bottom: 1 + 1 of 6 + 4 steps is a fifth of 100.
  EXPECT_EQ(canvas.Pixel(0, 3), RGB(20, 0, 0));
}

TEST(Canvas, LinesLeaveOutTheirEndInEitherDirection) {
  Canvas canvas(5, 5);
  // Drawn from 3 towards 1, it sets 3 and 2 and leaves out 1.
  canvas.Line(3, 0, 1, 0, kWhite);
  canvas.Line(0, 1, 0, 3, kWhite);
  canvas.Line(2, 2, 4, 4, kWhite);
  const char* kExpected[] = {"..##.", "#....", "#.#..", "...#.", "....."};
  for (int y = 0; y < 5; ++y) {
    std::string row;
    for (int x = 0; x < 5; ++x) row += canvas.Pixel(x, y) == kWhite ? '#' : '.';
    EXPECT_EQ(row, kExpected[y]);
  }
}

TEST(Canvas, PaintsOnAnyKindOfTarget) {
  struct Target {
    LONG height;
    WORD bits;
    int origin;
  };
  // A negative height makes the bitmap's rows run from the top down, and the last target has its
  // origin moved.
  for (const auto [height, bits, origin] :
       {Target{8, 32, 0}, {-8, 32, 0}, {8, 24, 0}, {-8, 32, 2}}) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, 8, height, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
    const win::UniqueBitmap bitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0));
    const win::UniqueDC dc(CreateCompatibleDC(nullptr));
    const win::Selected selected(dc.get(), bitmap.get());
    PatBlt(dc.get(), 0, 0, 8, 8, WHITENESS);
    SetViewportOrgEx(dc.get(), origin, origin, nullptr);

    // The box reaches past the 4 by 4 canvas on a larger bitmap, so the fill must stop before
    // pixel 4.
    Canvas(dc.get(), 4, 4).Fill({1, 1, 9, 9}, RGB(1, 2, 3));

    SCOPED_TRACE(testing::Message() << height << " " << bits << " " << origin);
    EXPECT_EQ(GetPixel(dc.get(), 0, 0), kWhite);
    EXPECT_EQ(GetPixel(dc.get(), 1, 1), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc.get(), 4, 4), kWhite);
  }
}

}  // namespace
}  // namespace controls::draw
