#include "controls/facet_button/facet_button.h"

#include <memory>

#include "controls/draw/color.h"
#include "controls/draw/effect_text.h"
#include "controls/facet_button/facet_face.h"
#include "libs/controls/control_fixture.h"
#include "win/file.h"
#include "win/path.h"

namespace controls {
namespace {

using draw::Rgb;
using ui::Px;
using FacetButtonTest = ControlTest;

TEST(FacetFaceTest, ChoosesOneStateOverTheNormalFace) {
  const struct {
    facet::Face face;
    unsigned ring;
    bool dots;
  } kCases[] = {
      {{.theme = 7, .hover = true, .focused = true}, 0xFFF0CF, false},
      {{.theme = 7, .focused = true}, 0xCEE7FF, true},
      {{.theme = 7, .focused = true, .focus_dots = false}, 0xCEE7FF, false},
      {{.theme = 7, .hover = true, .focused = true, .pressed = true}, 0xD1CCC1, true},
      {{.theme = 7, .enabled = false, .hover = true, .focused = true}, 0xF5F4EA, false},
      {{.theme = 10, .hover = true}, 0x123456, true},
  };
  for (const auto& [face, ring, dots] : kCases) {
    draw::Canvas canvas(20, 10);
    canvas.Fill(Rgb(0x123456));
    DrawFace(canvas, face);
    EXPECT_EQ(canvas.Pixel(10, 1), Rgb(ring));
    for (const POINT at : {POINT{3, 2}, {15, 2}, {2, 4}, {15, 6}, {16, 6}}) {
      EXPECT_EQ(canvas.Pixel(at.x, at.y) == draw::kBlack, dots);
    }
  }
}

TEST(FacetFaceTest, RoundsEachCoordinateAsAWhole) {
  draw::Canvas canvas(100, 30);
  canvas.Fill(draw::kWhite);
  facet::DrawFace(canvas, {.theme = 2});
  EXPECT_EQ(canvas.Pixel(10, 15), draw::kBlack);
  EXPECT_EQ(canvas.Pixel(98, 20), Rgb(0x0D1D33));
  EXPECT_EQ(canvas.Pixel(99, 20), draw::kWhite);
  EXPECT_EQ(draw::PlaceText({101, 30}, {50, 13}, 5, {}).x, 24);
  EXPECT_EQ(draw::PlaceText({101, 30}, {50, 13}, 9, {0, 2}).y, 18);
}

TEST_F(FacetButtonTest, ClicksByMouseAndEnterButNotBySpace) {
  FacetButton button(form_, {.at = Px(0, 0, 100, 30), .theme = 7});
  button.MouseDown = Note("down");
  button.MouseUp = Note("up");
  button.KeyPress = Note("char");
  button.Click = Note("click");
  button.DoubleClick = Note("double");
  SendClick(button);
  SendClick(button, 5, 5, WM_LBUTTONDBLCLK);
  EXPECT_EQ(Events(), "down up click double up");

  button.MouseEnters = Note("enters");
  button.MouseLeaves = Note("leaves");
  for (const UINT message : {WM_MOUSEMOVE, WM_MOUSEMOVE, WM_MOUSELEAVE}) SendMouse(button, message);
  EXPECT_EQ(Events(), "enters leaves");

  button.Send(WM_KEYDOWN, VK_SPACE);
  EXPECT_EQ(PixelOf(button, 10, 1), Rgb(0xD1CCC1));
  button.Send(WM_KEYUP, VK_SPACE);
  button.Send(WM_CHAR, L'\r');
  button.Send(BM_CLICK);
  button.SetEnabled(false);
  button.Send(BM_CLICK);
  EXPECT_EQ(Events(), "char click click");
}

TEST_F(FacetButtonTest, AHandlerMayDestroyTheButton) {
  auto button = std::make_unique<FacetButton>(form_, FacetButton::Args{.at = Px(0, 0, 100, 30)});
  button->Click = Note("click");
  button->KeyPress = [&] { button.reset(); };
  SendMessageW(button->hwnd(), WM_CHAR, L'\r', 0);
  EXPECT_EQ(Events(), "");
}

TEST_F(FacetButtonTest, PropertyWritesHaveTheirSideEffects) {
  FacetButton button(form_, {.at = Px(0, 0, 100, 30), .theme = 3, .rounded_value = -2});
  EXPECT_EQ(button.properties().rounded_value, 1);
  button.SetTheme(7);
  EXPECT_EQ(button.caption_disable_color(), RGB(154, 182, 200));
  button.SetEnabled(false);
  button.SetTheme(7);
  EXPECT_EQ(button.caption_disable_color(), RGB(201, 199, 186));
  button.SetCaptionOffset({6, 6});
  button.SetCaptionAlignment(2);
  EXPECT_EQ(button.caption_offset().x, 0);
}

TEST_F(FacetButtonTest, ShowsItsIconFileAsItIsNow) {
  const std::wstring path = win::JoinPath(win::TempFolder(), L"icon.bmp");
  const auto write = [&](int size, imaging::Pixel color) {
    imaging::Pixels pixels(size, size);
    pixels.data.assign(pixels.data.size(), color);
    ASSERT_TRUE(win::RewriteFile(path, imaging::AlphaDib(pixels).SaveToStream().value()));
  };
  FacetButton button(form_, {.at = Px(0, 0, 100, 30), .icon_source = path, .show_icon = true});
  const COLORREF face = PixelOf(button, 5, 15);
  write(8, 0xFFFF0000);
  EXPECT_EQ(PixelOf(button, 5, 15), RGB(255, 0, 0));
  write(10, 0xFF0000FF);
  button.SetIconAlignment(2);
  EXPECT_EQ(PixelOf(button, 5, 15), face);
  EXPECT_EQ(PixelOf(button, 85, 10), RGB(0, 0, 255));
}

}  // namespace
}  // namespace controls
