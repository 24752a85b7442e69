#include "controls/skin_button/skin_button.h"

#include <memory>

#include "controls/skin_button/skin_faces.h"
#include "libs/controls/control_fixture.h"

namespace controls::skin {
namespace {

using enum ButtonType;
using ui::Px;
using SkinButtonTest = ControlTest;

TEST(SkinLookTest, OffsetsColors) {
  EXPECT_EQ(Colors{}.Offset(RGB(250, 10, 128), -20), RGB(230, 0, 108));
  EXPECT_EQ(Colors{.soft_bevel = true}.Offset(RGB(250, 10, 128), 10), RGB(255, 15, 133));
  EXPECT_EQ(Colors{}.Proportional(RGB(0, 0, 200), 48), RGB(48, 48, 250));
}

TEST(SkinLookTest, PlacesThePictureBesideTheCaption) {
  const Layout layout = PlaceContent({80, 24}, {30, 13}, {16, 16}, PicturePosition::kLeft, false);
  const RECT expected{33, 6, 63, 19};
  EXPECT_TRUE(EqualRect(&layout.caption, &expected));
  EXPECT_EQ(layout.picture.x, 13);
  EXPECT_EQ(layout.picture.y, 4);
  EXPECT_EQ(PlaceContent({80, 24}, {}, {16, 16}, PicturePosition::kRight, true).picture.x, 32);
}

TEST(SkinLookTest, InksPicturesByState) {
  constexpr COLORREF kFace = RGB(192, 192, 192), kRed = RGB(255, 0, 0);
  const struct {
    Look look;
    State state;
    imaging::Pixel source;
    COLORREF shown;
  } kCases[] = {
      {{.use_greyscale = true}, State::kUp, 0xFFFFFFFF, RGB(254, 254, 254)},
      {{.use_greyscale = true}, State::kUp, 0xFFFF0000, RGB(76, 76, 76)},
      {{.type = kToolbar}, State::kUp, 0xFFFF0000, RGB(234, 64, 64)},
      {{.mask_color = kRed}, State::kUp, 0xFFFF0000, kFace},
      {{.mask_color = kRed, .use_mask_color = false}, State::kUp, 0, kRed},
      {{.type = kChunky}, State::kDisabled, 0xFF808080, RGB(128, 128, 128)},
      {{.type = kChunky}, State::kDisabled, 0xFF818080, kFace},
  };
  for (auto [look, state, source, shown] : kCases) {
    look.scheme = ColorScheme::kGrey;
    draw::Canvas canvas(21, 21);
    DrawButton(canvas, {.look = look,
                        .colors = ComputeColors(look, false, {}),
                        .state = state,
                        .picture = {&source, 1, 1, 1}});
    EXPECT_EQ(canvas.Pixel(10, 10), shown);
  }
}

TEST_F(SkinButtonTest, GlossyShowsItsRingsAndKeepsItsCornersCutWhenResized) {
  skinButton button(form_, {.at = Px(0, 0, 80, 24), .look = {.type = kGlossy}});
  button.MouseOver = Note("over");
  button.MouseOut = Note("out");
  button.Focus();
  SendMouse(button, WM_MOUSEMOVE);
  EXPECT_EQ(PixelOf(button, 1, 10), RGB(255, 178, 49));
  SendMouse(button, WM_MOUSELEAVE);
  EXPECT_EQ(PixelOf(button, 1, 10), RGB(140, 174, 231));
  SendMouse(button, WM_MOUSEMOVE);
  button.SetEnabled(false);
  EXPECT_EQ(Events(), "over out over out");

  button.SetBounds(Px(0, 0, 100, 30));
  const win::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  GetWindowRgn(button.hwnd(), region.get());
  EXPECT_FALSE(PtInRegion(region.get(), 98, 29));
  EXPECT_TRUE(PtInRegion(region.get(), 97, 29));
}

TEST_F(SkinButtonTest, LooksLikeTheDefaultOnlyWhileEnterWouldPressIt) {
  constexpr COLORREF kRing = RGB(140, 174, 231);
  skinButton ok(form_, {.at = Px(0, 0, 80, 24), .look = {.type = kGlossy}});
  skinButton other(form_, {.at = Px(0, 30, 80, 24)});
  form_.SetDefault(ok);
  SetFocus(form_.hwnd());
  EXPECT_EQ(PixelOf(ok, 1, 10), kRing);
  EXPECT_TRUE(Repaints(ok, [&] { SetFocus(other.hwnd()); }));
  EXPECT_NE(PixelOf(ok, 1, 10), kRing);

  ok.DisableRefresh();
  EXPECT_FALSE(Repaints(ok, [&] { ok.SetText(L"Later"); }));
}

TEST_F(SkinButtonTest, ClicksOnceForAPressThatBeganAndEndedOnIt) {
  skinButton button(form_, {.at = Px(0, 0, 80, 24)});
  button.MouseDown = Note("down");
  button.MouseUp = Note("up");
  button.Click = Note("click");
  SendClick(button);
  SendClick(button, 5, 5, WM_LBUTTONDBLCLK);
  EXPECT_EQ(Events(), "down up click down up");

  SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  SendMouse(button, WM_LBUTTONUP, 200, 5);
  SendMouse(button, WM_RBUTTONDOWN, 5, 5, MK_RBUTTON);
  SendMouse(button, WM_RBUTTONUP);
  EXPECT_EQ(Events(), "down up down up");

  button.Send(WM_KEYDOWN, VK_SPACE);
  button.Send(WM_KEYUP, VK_SPACE);
  button.Send(WM_KEYUP, VK_SPACE);
  EXPECT_EQ(Events(), "click");
}

TEST_F(SkinButtonTest, AToggleFlipsBeforeClickAndStaysDown) {
  skinButton button(form_, {.at = Px(0, 0, 80, 24),
                            .look = {.scheme = ColorScheme::kGrey},
                            .check_box_behaviour = true});
  button.Click = [&] { Note(button.value() ? "on" : "off")(); };
  SendClick(button);
  EXPECT_EQ(PixelOf(button, 0, 5), draw::kBlack);
  button.Send(BM_CLICK);
  EXPECT_EQ(PixelOf(button, 0, 5), draw::kWhite);
  button.SetValue(true);
  EXPECT_EQ(Events(), "on off");
}

TEST_F(SkinButtonTest, ArrowsMoveTheFocusAndAClickMayDestroyTheButton) {
  skinButton first(form_, {.at = Px(0, 0, 80, 24)});
  auto second = std::make_unique<skinButton>(form_, skinButton::Args{.at = Px(0, 30, 80, 24)});
  first.Focus();
  first.Send(WM_KEYDOWN, VK_DOWN);
  EXPECT_TRUE(second->focused());
  second->Click = [&] { second.reset(); };
  SendClick(*second);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace controls::skin
