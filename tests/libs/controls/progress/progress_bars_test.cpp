/*
 * Checks the controls Ring, StyledProgressBar and ProgressBar through their setters, their text
 * and the pixels they paint. Each test builds its control on the fixture's form, then reads
 * colours back with PixelOf or asks Repaints whether a change painted anything. The pixel
 * positions rest on the exact sizes and values given, so a new size means working them out again.
 */
#include "controls/draw/color.h"
#include "controls/ring/circle_progress_bar.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "controls/themed_progress/progress_bar.h"
#include "libs/controls/control_fixture.h"

namespace controls {
namespace {

using draw::kWhite;
using ui::Px;
using ProgressTest = ControlTest;

constexpr COLORREF kGreen = RGB(0, 192, 0);

TEST_F(ProgressTest, RingCorrectsItsValueAndMaximum) {
  Ring ring(form_, {.at = Px(0, 0, 100, 40), .max = 0});
  EXPECT_EQ(ring.max(), 10);
  // The ring is square, so the height of 40 grows to the width of 100.
  EXPECT_EQ(ring.client_size().cy, 100);
  ring.SetMax(149);
  ring.SetValue(149);
  // The caption shows the value itself: 149 of 149 reads 149%, not 100%.
  EXPECT_EQ(ring.text(), L"149%");
  ring.SetMax(5);
  EXPECT_EQ(ring.value(), 10);
  // A value outside the range falls to 0 and is not held at the nearer end. Setting 5 first makes
  // that fall visible.
  for (const int outside : {11, -1}) {
    ring.SetValue(5);
    ring.SetValue(outside);
    EXPECT_EQ(ring.value(), 0);
  }
  ring.SetLook({.thickness = 60, .percent_symbol = false});
  EXPECT_EQ(ring.look().thickness, 10);
  EXPECT_EQ(ring.text(), L"0");
}

TEST_F(ProgressTest, RingFillsItsBandClockwiseFromTheTop) {
  const ring::Look look{.transparent = true, .caption_visible = false};
  Ring ring(form_, {.at = Px(0, 0, 100, 100), .look = look, .value = 45});
  EXPECT_EQ(PixelOf(ring, 0, 0), kWhite);
  EXPECT_EQ(PixelOf(ring, 90, 50), look.outer_color);
  EXPECT_EQ(PixelOf(ring, 50, 50), look.inner_color);
  EXPECT_EQ(PixelOf(ring, 53, 20), look.progress_color);
  // From the middle at (50, 50), 45 percent reaches 162 degrees, so this pixel is filled and the
  // next one is not.
  EXPECT_EQ(PixelOf(ring, 62, 77), look.progress_color);  // 156 degrees
  EXPECT_EQ(PixelOf(ring, 56, 79), look.inactive_color);  // 168 degrees
  EXPECT_EQ(PixelOf(ring, 47, 20), look.inactive_color);
  ring.SetValue(80);
  EXPECT_EQ(PixelOf(ring, 20, 50), look.progress_color);
  EXPECT_EQ(PixelOf(ring, 47, 20), look.inactive_color);
  ring.SetValue(100);
  EXPECT_EQ(PixelOf(ring, 50, 20), look.progress_color);
}

TEST_F(ProgressTest, StyledBarKeepsAWholePercentage) {
  StyledProgressBar bar(form_, {.at = Px(0, 0, 150, 20), .max = 15, .value = 100});
  EXPECT_EQ(bar.percent(), 100);
  bar.SetValue(7);
  EXPECT_EQ(bar.text(), L"47 %");
  EXPECT_EQ(bar.value(), 7);
  // A maximum of 0 leaves no share to work out: the percentage stays at 47, though the new value
  // still repaints.
  bar.SetMax(0);
  EXPECT_TRUE(Repaints(bar, [&] { bar.SetValue(3); }));
  EXPECT_EQ(bar.percent(), 47);
  bar.SetMax(8'000'000'000);
  bar.SetValue(1'000'000'000);
  // An exact half is not rounded up here: 12.5 gives 12, while 7 of 15, or 46.67, gave 47.
  EXPECT_EQ(bar.percent(), 12);
  bar.SetValue(-400'000'000);
  EXPECT_EQ(bar.text(), L"-5 %");
}

TEST_F(ProgressTest, SegmentedBarShowsOneBlockAtZeroAndIsFullAt98) {
  StyledProgressBar bar(form_, {.at = Px(0, 0, 150, 24), .color = kGreen});
  const auto row = [&](int from, int to) {
    std::string pixels;
    for (int x = from; x <= to; ++x) pixels += PixelOf(bar, x, 11) == kGreen ? '#' : '.';
    return pixels;
  };
  EXPECT_EQ(row(3, 14), ".######.....");
  bar.SetValue(98);
  // Blocks are six pixels wide and start every eight from x = 4, so one starts at 4 + 16 * 8 =
  // 132. The next, at 140, is cut to three.
  EXPECT_EQ(row(131, 146), ".######..###....");
  EXPECT_EQ(PixelOf(bar, 0, 1), RGB(172, 171, 166));
  EXPECT_EQ(PixelOf(bar, 149, 1), RGB(190, 190, 190));
  EXPECT_EQ(PixelOf(bar, 148, 1), RGB(104, 104, 104));
  bar.SetScrolling(BarLook::kDark);
  EXPECT_EQ(PixelOf(bar, 0, 0), RGB(0, 151, 0));
}

TEST_F(ProgressTest, ThemedBarClampsItsRange) {
  ProgressBar bar(form_, {.at = Px(0, 0, 100, 20), .look = {.text_style = 2}, .min = 50});
  EXPECT_EQ(bar.shown_text(), L"50%");
  bar.SetMin(150);
  // The minimum stops one below the maximum of 100 and takes the value with it. Below, the maximum
  // likewise stops one above the minimum.
  EXPECT_EQ(bar.min(), 99);
  EXPECT_EQ(bar.value(), 99);
  bar.SetMin(20);
  bar.SetMax(10);
  EXPECT_EQ(bar.max(), 21);
  EXPECT_EQ(bar.value(), 21);
  bar.SetMin(-5);
  bar.SetMax(-1);
  EXPECT_EQ(bar.max(), 1);
  bar.SetMax(3);
  EXPECT_EQ(bar.shown_text(), L"33.3333333333333%");
}

TEST_F(ProgressTest, ThemedBarPaintsItsThemeAndGreysWhiteToWhite) {
  ProgressBar bar(form_, {.at = Px(0, 0, 100, 20), .look = {.theme = 8, .text_style = 0}});
  EXPECT_EQ(PixelOf(bar, 49, 10), RGB(63, 112, 233));
  EXPECT_EQ(PixelOf(bar, 50, 10), RGB(199, 230, 249));
  bar.SetLook({.theme = 11, .text_style = 0});
  EXPECT_EQ(PixelOf(bar, 50, 0), RGB(23, 139, 211));
  bar.SetLook({.theme = 10, .text_style = 0, .orientations = 2, .custom_color1 = kWhite});
  bar.SetEnabled(false);
  EXPECT_EQ(PixelOf(bar, 50, 5), kWhite);
  EXPECT_EQ(PixelOf(bar, 50, 15), draw::kBlack);
}

TEST_F(ProgressTest, AValueThatChangesNoPixelPaintsNothing) {
  StyledProgressBar styled(form_, {.at = Px(0, 0, 150, 20), .value = 98});
  EXPECT_FALSE(Repaints(styled, [&] { styled.SetValue(100); }));
  EXPECT_TRUE(Repaints(styled, [&] { styled.SetValue(50); }));

  // One pixel of this bar is worth 100,000 / 100 = 1000, so 51 moves nothing and 1000 does.
  ProgressBar themed(form_, {.at = Px(0, 30, 100, 20), .look = {.text_style = 3}, .max = 100'000});
  EXPECT_FALSE(Repaints(themed, [&] { themed.SetValue(51); }));
  EXPECT_TRUE(Repaints(themed, [&] { themed.SetValue(1000); }));

  Ring ring(form_, {.at = Px(0, 60, 100, 100), .look = {.caption_visible = false}, .max = 10'000});
  EXPECT_FALSE(Repaints(ring, [&] { ring.SetValue(1); }));
  EXPECT_TRUE(Repaints(ring, [&] { ring.SetValue(100); }));
}

}  // namespace
}  // namespace controls
