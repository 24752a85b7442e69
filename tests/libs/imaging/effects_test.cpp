#include <algorithm>

#include "pictures.h"

namespace imaging {
namespace {

using enum eImageFormatUC;

TEST(PixelStore, RefusesImpossibleSizesAndRenewsItsContext) {
  AlphaDib picture;
  for (const auto& [width, height] : {std::pair{-1, 5}, {5, 0}, {0x10000, 0x10000}, {1, INT_MIN}}) {
    EXPECT_FALSE(picture.InitializeDIB(width, height));
  }
  picture.SetManageOwnDC(true);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(picture.InitializeDIB(1, -2));
    const HDC dc = picture.LoadDIBinDC(true);
    EXPECT_EQ(AlphaDib::ScopedDC(picture).get(), dc);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    EXPECT_EQ(ValuesOf(picture), (Values{0x00FF0000, 0}));
  }
  const AlphaDib moved = std::move(picture);
  EXPECT_EQ(moved.Height(), 2);
  EXPECT_EQ(picture.Height(), 0);
}

TEST(Bits, AreReadInEveryLayout) {
  const AlphaDib picture = Picture(2, {kHalfRed, kGreen, kBlue, 0});
  EXPECT_EQ(picture.GetDIBbits(),
            (Bytes{255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 128, 128, 0, 255, 0, 255}));
  EXPECT_EQ(picture.GetDIBbits(
                {.bgr = false, .with_alpha = false, .bottom_up = false, .premultiplied = false}),
            (Bytes{255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0}));
  EXPECT_EQ(picture.GetDIBbits({.with_alpha = false, .word_aligned = false, .x = 1}),
            (Bytes{0, 0, 0, 0, 255, 0}));
  EXPECT_FALSE(picture.GetDIBbits({.x = 2}));
  EXPECT_FALSE(picture.GetDIBbits({.height = -1}));

  EXPECT_EQ(picture.GetPixel(0, 0).value().color, RGB(255, 0, 0));
  EXPECT_EQ(picture.GetPixel(0, 0, true).value().color, RGB(128, 0, 0));
  EXPECT_FALSE(picture.GetPixel(0, 2));
}

TEST(Bits, WritingPremultipliesOnlyTheBlock) {
  AlphaDib picture = Picture(2, {kHalfRed, kGreen});
  ASSERT_TRUE(picture.SetDIBbits(Bytes{0, 0, 255, 128}, {.bgr = false, .x = 1}));
  EXPECT_EQ(ValuesOf(picture), (Values{kHalfRed, 0x80000080}));
  EXPECT_FALSE(picture.SetDIBbits(Bytes(7)));
  EXPECT_FALSE(picture.SetDIBbits(Bytes(8), {.y = 1}));

  ASSERT_TRUE(picture.SetDIBbits(Bytes{255, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ValuesOf(picture), (Values{kBlue, kBlack}));
  EXPECT_FALSE(picture.Alpha());
}

TEST(Effects, RegionFollowsTheAlpha) {
  const auto map = [](const AlphaDib& picture, RegionStyle style) {
    const win::UniqueRegion region = picture.CreateRegion(style, 10, 20);
    std::string text;
    for (int i = 0; i < 8; ++i)
      text += PtInRegion(region.get(), 10 + i % 4, 20 + i / 4) ? '#' : '.';
    return text;
  };
  AlphaDib picture = Picture(4, {0, kRed, 0, kHalfRed, 0, 0, kRed, 0});
  EXPECT_EQ(map(picture, RegionStyle::kBounds), ".###.###");
  EXPECT_EQ(map(picture, RegionStyle::kEnclosed), ".###..#.");
  EXPECT_EQ(map(picture, RegionStyle::kShaped), ".#.#..#.");
  picture.SetAlpha(false);
  EXPECT_EQ(map(picture, RegionStyle::kShaped), "########");
  picture.EraseDIB();
  EXPECT_FALSE(picture.CreateRegion());
}

TEST(Effects, CopyMirrorsAndScalesOverNothingOld) {
  for (const bool gdi_plus : {false, true}) {
    const ScopedFacilities facilities({.gdi_plus = gdi_plus});
    const AlphaDib picture = Picture(4, {kRed, kRed, 0, 0});
    AlphaDib copy = Picture(8, Values(8, kBlue));
    ASSERT_TRUE(picture.CopyImageTo(copy, -8, 1));
    const Values values = ValuesOf(copy);
    EXPECT_TRUE(Near({values.front(), values.back()}, {0, kRed}, 8)) << gdi_plus;
    EXPECT_EQ(copy.ImageType(), picture.ImageType());
  }
}

TEST(Effects, MaskInversionAndMirror) {
  AlphaDib picture = Picture(2, {kWhite, kRed, kGreen, kBlue}, false);
  picture.MakeTransparent(RGB(255, 0, 0));
  EXPECT_EQ(std::pair(picture.Alpha(), picture.ImageType()), std::pair(true, img_BmpPARGB));
  picture.MirrorImage(true, true);
  picture.MakeImageInverse();
  EXPECT_EQ(ValuesOf(picture), (Values{0xFFFFFF00, 0xFFFF00FF, 0, kBlack}));
  picture.MakeTransparent(RGB(0, 0, 255), true);
  EXPECT_EQ(ValuesOf(picture)[2], kBlue);
  EXPECT_EQ(std::pair(picture.Alpha(), picture.ImageType()), std::pair(false, img_Bitmap));
}

TEST(Effects, CheckerBoard) {
  AlphaDib picture = Picture(3, Values(9));
  EXPECT_FALSE(picture.CreateCheckerBoard(0));
  ASSERT_TRUE(picture.CreateCheckerBoard(2, RGB(255, 0, 0), RGB(0, 0, 255)));
  EXPECT_EQ(ValuesOf(picture), (Values{kRed, kRed, kBlue, kRed, kRed, kBlue, kBlue, kBlue, kRed}));
}

TEST(Effects, ShadowIsTheBoxBlurredSilhouette) {
  EXPECT_EQ(ValuesOf(Picture(2, {0x80000080, 0}).CreateDropShadow(-3, RGB(255, 0, 0))),
            (Values{kHalfRed, 0}));
  const AlphaDib shadow = Picture(10, Values(100, kRed)).CreateDropShadow(4, 0);
  ASSERT_EQ(shadow.Width(), 18);
  EXPECT_EQ(std::ranges::count(ValuesOf(shadow), kBlack), 4);
  EXPECT_EQ(shadow.View().Row(8)[9], kBlack);
  EXPECT_EQ(shadow.GetPixel(17, 17).value().alpha, 255 / 81);
}

}  // namespace
}  // namespace imaging
