/*
 * Drives PictureView without a real control: the fixture is itself the view's Host and answers it
 * from plain fields. Show puts a picture and its settings into the view, and a test then changes
 * them through the view's setters or loads another picture. The outcome is read from painted
 * pixels, hit tests, the processed picture or its stored bytes. The view asks the host for its
 * size, so Show sets that before anything else.
 */
#include "ocx/imgctl/picture_view.h"

#include <gtest/gtest.h>

#include <tuple>

#include "controls/draw/canvas.h"
#include "imaging/facilities.h"
#include "ocx/imgctl/pictures.h"

namespace imgctl {
namespace {

using controls::draw::Canvas;
using Needs = PictureView::Needs;

// SetClientSize writes to size_, which is how a test sees what auto_size has asked for. view_
// receives the fixture itself as its host and is declared last, so the fields it may ask for exist
// before it does.
class PictureViewTest : public testing::Test, protected PictureView::Host {
 protected:
  SIZE ClientSize() const override { return size_; }
  void SetClientSize(SIZE size) override { size_ = size; }
  bool InDesigner() const override { return designer_; }
  void Repaint() override {}
  void PropertyChanged() override {}

  void Show(SIZE size, const imaging::Bytes& file, Settings settings, const Effects& effects = {}) {
    size_ = size;
    // Keeps the view from changing the size just given. A test that wants auto_size turns it on
    // afterwards.
    settings.auto_size = false;
    view_.Restore(settings, effects, {}, file);
  }

  // Changes the picture alone and keeps the view's settings, whereas Show replaces everything.
  void Load(const imaging::Bytes& file) {
    ASSERT_TRUE(view_.Load([&](imaging::AlphaDib& dib) { return dib.LoadPicture_Stream(file); }));
  }

  // Paints on white, in stripes of `stripe` columns.
  void PaintOn(Canvas& canvas, int stripe = 1000) {
    canvas.Fill(kWhite);
    for (int x = 0; x < size_.cx; x += stripe) {
      IntersectClipRect(canvas.dc(), x, 0, x + stripe, size_.cy);
      view_.Paint(canvas.dc(), {});
      SelectClipRgn(canvas.dc(), nullptr);
    }
  }

  COLORREF Painted(int x, int y) {
    Canvas canvas(size_.cx, size_.cy);
    PaintOn(canvas);
    return canvas.Pixel(x, y);
  }

  SIZE size_{};
  bool designer_ = false;
  PictureView view_{*this};
};

TEST_F(PictureViewTest, ScalesByEachMethod) {
  Show({100, 100}, RedFile(200, 100), {});
  // A box of 0 stands for the client area. A rotated picture must fit at every angle, so its
  // diagonal counts: 100 / 223.6 makes 200 x 100 into 89 x 45. The unknown method 77 gives the fit
  // to the client area and ignores the box of 400.
  const std::tuple<LONG, LONG, bool, LONG, LONG> cases[] = {
      {lcScaled, 0, false, 100, 50},           {lcScaled, 400, false, 400, 200},
      {lcScaleDownOnly, 400, false, 200, 100}, {lcStretch, 0, false, 100, 100},
      {lcActualSize, 0, false, 200, 100},      {lcScaled, 0, true, 89, 45},
      {lcScaleDownOnly, 400, true, 200, 100},  {77, 400, false, 100, 50},
  };
  for (const auto& [method, box, rotated, width, height] : cases) {
    const SIZE scaled = view_.Scales(method, {box, box}, rotated).value();
    EXPECT_EQ(std::pair(scaled.cx, scaled.cy), std::pair(width, height)) << method << " " << box;
  }

  view_.Set(&Settings::rotate_enabled, true, Needs::kLayout);
  view_.Set(&Settings::scale_method, lcActualSize, Needs::kLayout);
  view_.Set(&Settings::auto_size, true, Needs::kLayout);
  // With rotation on, the control becomes a square as wide as the diagonal: 223.6, rounded up.
  EXPECT_EQ(std::pair(size_.cx, size_.cy), std::pair(224L, 224L));
}

TEST_F(PictureViewTest, CentresThePictureButNeverCutsItsTopLeft) {
  const auto file =
      PictureFile(16, 16, [](int x, int y) { return x + y ? kRedPixel : kBluePixel; });
  Show({40, 30}, file, {.scale_method = lcActualSize});
  // The margins are (40 - 16) / 2 = 12 and (30 - 16) / 2 = 7. In the 10 x 10 client below they
  // would be -3 and are held at 0, so the blue corner stays visible.
  EXPECT_EQ(Painted(12, 7), kBlue);
  EXPECT_EQ(Painted(11, 7), kWhite);
  EXPECT_EQ(Painted(27, 22), kRed);
  Show({10, 10}, file, {.scale_method = lcActualSize});
  EXPECT_EQ(Painted(0, 0), kBlue);
}

TEST_F(PictureViewTest, PartialRepaintsOfAPressedPictureMatchAWholeOne) {
  for (const LONG method : {lcActualSize, lcScaled}) {
    for (const bool buffered : {false, true}) {
      Show(
          {60, 40}, RedFile(20, 20),
          {.scale_method = method, .auto_redraw = buffered, .shadow_enabled = true, .shadow_x = 6});
      view_.OffsetImage({2, 2}, {});
      Canvas whole(60, 40), striped(60, 40);
      PaintOn(whole);
      PaintOn(striped, 3);
      int different = 0;
      for (int x = 0; x < 60; ++x) different += whole.Pixel(x, 20) != striped.Pixel(x, 20);
      EXPECT_EQ(different, 0) << method << buffered;
      // Scaled, the picture is 40 wide and ends at 50; at its actual size it ends at 40. The
      // pressed offset adds 2 to either.
      const int right = method == lcScaled ? 52 : 42;
      EXPECT_EQ(whole.Pixel(right - 3, 20), kRed) << method << buffered;
      EXPECT_NE(whole.Pixel(right + 1, 20), kWhite) << "the shadow " << method << buffered;
    }
  }
}

TEST_F(PictureViewTest, ShadowTurnsOnceWithThePicture) {
  for (const bool buffered : {false, true}) {
    Show({60, 60}, RedFile(50, 10),
         {.scale_method = lcActualSize,
          .auto_redraw = buffered,
          .rotate_enabled = true,
          .shadow_enabled = true,
          .shadow_x = 14,
          .shadow_y = 0});
    EXPECT_EQ(Painted(12, 30), kRed);
    // 450 is 90 degrees after a full turn, so the picture now stands upright from x 25 to 35. Its
    // shadow stands upright too but still falls 14 to the right, from 39 to 49. A shadow left
    // lying flat would cover (56, 30).
    view_.SetRotation(450);
    EXPECT_EQ(Painted(30, 12), kRed);
    EXPECT_NE(Painted(44, 12), kWhite);
    EXPECT_EQ(Painted(56, 30), kWhite);
  }
}

TEST_F(PictureViewTest, HitAreaFollowsStyleAndOffset) {
  // Margin, missing corner, hole, frame.
  const POINT points[] = {{1, 1}, {4, 4}, {10, 10}, {14, 14}};
  const std::pair<LONG, std::string> cases[] = {{lcEntireControl, "1111"},
                                                {lcBoundingRgn, "0111"},
                                                {lcEnclosedRgn, "0011"},
                                                {lcShapedRgn, "0001"}};
  for (const auto& [style, expected] : cases) {
    Show({20, 20}, FrameFile(), {.hit_test = style});
    std::string hits;
    for (const POINT point : points) hits += view_.Contains(point) ? '1' : '0';
    EXPECT_EQ(hits, expected);
  }
  // The last style, lcShapedRgn, is still set. The offset moves the frame's end from 16 to 18, so
  // (17, 17) is hit until the offset is taken back.
  view_.OffsetImage({2, 2}, {});
  EXPECT_TRUE(view_.Contains({17, 17}));
  view_.OffsetImage({0, 0}, {});
  EXPECT_FALSE(view_.Contains({17, 17}));
}

TEST_F(PictureViewTest, MaskFollowsEachNewPictureUntilOneHasAlpha) {
  const auto alpha_at = [&](int x) { return view_.picture().dib().GetPixel(x, 0)->alpha; };
  Show({8, 8}, PictureFile(8, 8, [](int x, int) { return x < 4 ? kWhitePixel : kRedPixel; }), {});
  view_.SetInverted(true);
  view_.SetMaskSource(lcUseTopLeft);
  EXPECT_EQ(std::pair(alpha_at(3), alpha_at(4)), std::pair(0, 255));
  // The mask is the colour of the plain picture, white, although the inverted picture shows black
  // there.
  EXPECT_EQ(view_.picture().effects().applied_mask, kWhite);

  view_.SetMaskColor(kRed);
  view_.SetMaskSource(lcUseMaskColor);
  EXPECT_EQ(std::pair(alpha_at(3), alpha_at(4)), std::pair(255, 0));

  view_.SetMaskSource(lcUseTopLeft);
  // The source is kept, not the colour: the new picture's corner is blue, so blue is now masked
  // and white is not.
  Load(PictureFile(8, 8, [](int x, int) { return x < 2 ? kBluePixel : kWhitePixel; }));
  EXPECT_EQ(std::pair(alpha_at(1), alpha_at(2)), std::pair(0, 255));

  // This picture brings its own transparency, which ends the mask and makes the view refuse a new
  // one.
  Load(FrameFile());
  view_.SetMaskSource(lcUseTopRight);
  EXPECT_EQ(view_.picture().effects().mask_source, lcNoMask);
}

TEST_F(PictureViewTest, StoresThePlainPictureWithOrWithoutAnEncoder) {
  const auto bitmap = PictureFile(8, 8, [](int x, int) { return x < 2 ? kBluePixel : kRedPixel; });
  for (const bool encoder : {true, false}) {
    Show({8, 8}, bitmap, {});
    view_.SetMirror(lcMirrorHorizontal);
    view_.SetMaskSource(lcUseTopRight);
    view_.SetInverted(true);
    const imaging::ScopedFacilities facilities({encoder, encoder});
    const imaging::Bytes stored = view_.picture().PlainBytes().value();
    // The second byte tells the formats apart: PNG files have "P" there and bitmaps, which begin
    // with "BM", have "M".
    EXPECT_EQ(stored[1], encoder ? 'P' : 'M');
    imaging::AlphaDib plain;
    ASSERT_TRUE(plain.LoadPicture_Stream(stored));
    // Blue is still on the left and not inverted: neither the mirror, the mask nor the inversion
    // has reached the stored bytes.
    EXPECT_EQ(plain.GetPixel(0, 0)->color, kBlue);
    EXPECT_EQ(plain.GetPixel(7, 0)->color, kRed);
    EXPECT_EQ(view_.picture().dib().GetPixel(7, 0)->alpha, 0);
  }
}

TEST_F(PictureViewTest, DesignerShowsAPlaceholderThatIsNeverStored) {
  designer_ = true;
  Show({24, 24}, {}, {});
  EXPECT_EQ(Painted(13, 1), RGB(192, 192, 192));
  // The placeholder is painted but is no picture, so a form saved in the designer must not carry
  // it along.
  EXPECT_FALSE(view_.picture().PlainBytes());
  EXPECT_EQ(view_.picture().StoredFormat(true), imaging::eImageFormatUC::img_None);
}

}  // namespace
}  // namespace imgctl
