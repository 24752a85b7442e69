/*
 * Draws small pictures onto white squares and compares the resulting pixels. The Rendering tests
 * run once for each Road, so GDI+, AlphaBlend and our own drawing have to agree within the given
 * tolerance. Drawn applies the road's switches to the picture before it renders, and the target is
 * always a fresh one. The plain tests below cover copying, refusals and the arithmetic of sizes.
 */
#include "pictures.h"

namespace imaging {
namespace {

// One way to draw: the two switches to set, and whether the target is a picture or a device
// context.
struct Road {
  const char* name;
  bool alpha_blend;
  bool gdi_plus;
  bool into_host;
};

class Rendering : public testing::TestWithParam<Road> {
 protected:
  // What the picture leaves on a white square.
  Values Drawn(AlphaDib& picture, const RenderOptions& options, int side) {
    picture.SetAlphaBlendFriendly(GetParam().alpha_blend);
    picture.SetGDIplusEnabled(GetParam().gdi_plus);
    // Kept to show that recolouring, mirroring and scaling work on a copy and never on the source.
    const Values before = ValuesOf(picture);
    AlphaDib target = Picture(side, Values(side * side, kWhite));
    // The temporary context lasts until the end of this statement, so it is released before the
    // target's pixels are read.
    EXPECT_TRUE(GetParam().into_host ? picture.Render(target, options)
                                     : picture.Render(AlphaDib::ScopedDC(target).get(), options));
    EXPECT_EQ(ValuesOf(picture), before);
    return ValuesOf(target);
  }
};

INSTANTIATE_TEST_SUITE_P(Roads, Rendering,
                         testing::Values(Road{"Usual", true, true, false},
                                         Road{"GdiPlus", false, true, true},
                                         Road{"OwnOntoContext", false, false, false},
                                         Road{"OwnIntoHost", false, false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Rendering, PlacesCutsMirrorsAndScales) {
  constexpr Pixel r = kRed, g = kGreen, b = kBlue, k = kBlack, _ = kWhite;
  AlphaDib picture = Picture(2, {r, g, b, k});
  // Smooth scaling would mix neighbouring pixels, and the tolerance of 0 below could not hold.
  picture.SetHighQualityInterpolation(false);
  // Negative sizes mirror in place: width -2 still fills columns 0 and 1. Source offsets count in
  // the mirrored picture, so width -1 with src_x 1 shows r over b. With `center`, x = 2 starts the
  // two columns at 2 - 2 / 2 = 1. At x = -1 the doubled row r r g g loses its first pixel and
  // shows r g g.
  const std::pair<RenderOptions, Values> cases[] = {
      {{.x = 1}, {_, r, g, _, b, k, _, _, _}},
      {{.x = 2, .y = 2, .center = true}, {_, _, _, _, r, g, _, b, k}},
      {{.width = -2}, {g, r, _, k, b, _, _, _, _}},
      {{.src_height = -2}, {b, k, _, r, g, _, _, _, _}},
      {{.x = -1, .y = -1, .width = -2}, {b, _, _, _, _, _, _, _, _}},
      {{.x = 2, .y = 2, .height = -2}, {_, _, _, _, _, _, _, _, b}},
      {{.x = 5, .width = -2}, Values(9, _)},
      {{.width = 1, .height = 1, .src_x = 1, .src_y = 1}, {k, _, _, _, _, _, _, _, _}},
      {{.width = -1, .src_x = 1}, {r, _, _, b, _, _, _, _, _}},
      {{.x = -1, .width = 4, .height = 4}, {r, g, g, r, g, g, b, k, k}},
      {{.angle = -720}, {r, g, _, b, k, _, _, _, _}},
      {{.opacity = 0}, Values(9, _)},
  };
  for (int index = 0; const auto& [options, expected] : cases) {
    EXPECT_TRUE(Near(Drawn(picture, options, 3), expected, 0)) << "case " << index;
    ++index;
  }
}

TEST_P(Rendering, BlendsAndRecolors) {
  // Half red over white keeps 127 of the white, hence 0x7F in green and blue. Opacity 150 draws
  // like 50, and 200 like full strength. Light 20 adds 20% of 255, which is 51 or 0x33, and red
  // stays capped at 255. The clear pixel must stay clear when darkened.
  const std::tuple<Pixel, RenderOptions, Pixel> cases[] = {
      {kHalfRed, {}, 0xFFFF7F7F},
      {kRed, {.opacity = 150}, 0xFFFF8080},
      {kHalfRed, {.opacity = 50}, 0xFFFFC0C0},
      {kRed, {.opacity = 200, .light = 150}, kRed},
      {kRed, {.gray_scale = GrayScale::kSimpleAverage}, 0xFF555555},
      {kHalfRed, {.gray_scale = GrayScale::kRedMask}, 0xFFE5E5E5},
      {kRed, {.light = 20}, 0xFFFF3333},
      {kHalfRed, {.light = -100}, 0xFF7F7F7F},
      {0, {.light = -50}, kWhite},
  };
  for (const auto& [pixel, options, expected] : cases) {
    AlphaDib picture = Picture(1, {pixel});
    EXPECT_TRUE(Near(Drawn(picture, options, 1), {expected}, 2));
  }
}

TEST_P(Rendering, SmoothStretchingKeepsTheEdgesSolid) {
  AlphaDib picture = Picture(3, Values(9, kBlue));
  // Samples at the rim must not blend with anything outside the picture, or the white would shine
  // through.
  EXPECT_TRUE(Near(Drawn(picture, {.width = 20, .height = 20}, 20), Values(400, kBlue), 1));
}

TEST_P(Rendering, TurnsClockwiseAboutTheCentre) {
  Values values;
  // Ten rows of 20, red on the left and blue on the right.
  for (int i = 0; i < 200; ++i) values.push_back(i % 20 < 10 ? kRed : kBlue);
  AlphaDib picture = Picture(20, values);
  // At 40 by 20 about (25, 25), a quarter turn covers columns 15 to 34 and rows 5 to 44. Clockwise
  // brings the left end to the top, so red is expected at row 9. Width -40 mirrors first and swaps
  // the two colours.
  for (const int width : {40, -40}) {
    const Values drawn = Drawn(
        picture, {.x = 25, .y = 25, .width = width, .height = 20, .angle = 90, .center = true}, 50);
    const auto at = [&](int x, int y) { return drawn[y * 50 + x]; };
    EXPECT_TRUE(Near({at(25, 9), at(25, 41), at(11, 25), at(39, 25), at(25, 2)},
                     {width > 0 ? kRed : kBlue, width > 0 ? kBlue : kRed, kWhite, kWhite, kWhite},
                     1));
  }
}

TEST(Render, OwnBilinearScalingHoldsTheLastColumn) {
  const ScopedFacilities facilities({.gdi_plus = false});
  AlphaDib picture = Picture(2, {kBlack, kWhite}), copy;
  picture.SetHighQualityInterpolation(true);
  ASSERT_TRUE(picture.CopyImageTo(copy, 4, 1));
  // The four columns read the source at 0, 0.5, 1 and 1.5. The second is 255 / 2 = 127, and the
  // last has no right neighbour, so it repeats the edge.
  EXPECT_EQ(ValuesOf(copy), (Values{kBlack, 0xFF7F7F7F, kWhite, kWhite}));
}

TEST(Render, SmoothShrinkingAveragesFineDetail) {
  AlphaDib picture = Picture(8, Values(64)), copy;
  picture.CreateCheckerBoard(1, RGB(0, 0, 0), RGB(255, 255, 255));
  // Each target pixel covers 4 by 4 cells, half of them black, so the average is 127. Picking
  // single pixels would give pure black or white.
  ASSERT_TRUE(picture.CopyImageTo(copy, 2, 2));
  EXPECT_TRUE(Near(ValuesOf(copy), Values(4, 0xFF7F7F7F), 2));
}

TEST(Render, RefusesWhatCannotBeDrawn) {
  AlphaDib picture = Picture(1, {kRed}), target = Picture(1, {kWhite});
  EXPECT_FALSE(picture.Render(target, {.src_x = 1}));
  // INT_MIN has no positive counterpart in an int, so mirroring cannot simply negate the width.
  EXPECT_FALSE(picture.Render(target, {.x = INT_MAX, .width = INT_MIN}));
  EXPECT_FALSE(picture.Render(nullptr));
  // An empty picture is refused even at opacity 0, where a valid one succeeds without drawing.
  EXPECT_FALSE(AlphaDib().Render(target, {.opacity = 0}));
  EXPECT_EQ(ValuesOf(target), Values{kWhite});
}

TEST(ScaleImage, FitsOrStretches) {
  AlphaDib picture;
  EXPECT_FALSE(picture.ScaleImage(1, 1, ScaleMode::kStretch));
  ASSERT_TRUE(picture.InitializeDIB(300, 100));
  // Fitting 300 by 100 into a box of 100 gives a height of 100 * 100 / 300 = 33. An unknown mode
  // keeps the picture's size.
  const std::tuple<int, ScaleMode, int, int> cases[] = {
      {100, ScaleMode::kFitWithoutEnlarging, 100, 33},
      {600, ScaleMode::kFitWithoutEnlarging, 300, 100},
      {600, ScaleMode::kFit, 600, 200},
      {600, ScaleMode::kStretch, 600, 600},
      {600, ScaleMode{-1}, 300, 100},
  };
  for (const auto& [box, mode, width, height] : cases) {
    const SIZE size = picture.ScaleImage(box, box, mode).value();
    EXPECT_EQ(size.cx, width);
    EXPECT_EQ(size.cy, height);
  }
}

}  // namespace
}  // namespace imaging
