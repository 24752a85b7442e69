// The real tickctl.ocx in a real form.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/check_box/kq_checkbox.h"
#include "idl/tickctl.h"
#include "ocx/hosting.h"
#include "support/driver.h"
#include "ui/form.h"

namespace {

using Switch = controls::kq_checkbox;
using support::PixelOf;
using support::SendMouse;

class RecordingSwitch : public Switch {
 public:
  using Switch::Switch;
  // Taking the log empties it, so each expectation covers just the events since the last call.
  std::string Events() { return std::exchange(log_, {}); }

 protected:
  // The plus is read while the event is raised, so the log also tells when the state changes: "up
  // click+" means that the release still saw the old state and the click already the new one.
  void OnEvent(DISPID event, const ui::ActiveXArguments&) override {
    // Indexed by the event's DISPID: 1 is the click, 6 to 10 are the mouse events.
    constexpr const char* kNames[] = {"",     "click", "",   "",       "",      "",
                                      "down", "move",  "up", "enters", "leaves"};
    log_ += std::string(kNames[event]) + (checked() ? "+ " : " ");
  }

 private:
  std::string log_;
};

class HostedSwitchTest : public testing::Test {
 protected:
  HostedSwitchTest() {
    SetCursorPos(0, 0);
    form_.Show();
  }
  win::ComPtr<_kq_checkbox> Bound() { return win::ComPtr(box_.dispatch()).As<_kq_checkbox>(); }

  // Stands before `box_`, which is built on it and, as members go in reverse order, is destroyed
  // first.
  ui::Form form_{{.caption = L"Switches", .size = ui::Px(420, 200)}};
  RecordingSwitch box_{form_, {.at = ui::Px(16, 16, 200, 5), .name = L"Turbo"}};
};

TEST_F(HostedSwitchTest, OnlyASingleLeftClickTurnsIt) {
  // The pointer stays at one place, yet a click ends with "leaves", and the move after it brings
  // no second "enters".
  SendMouse(box_, {5, 5}, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE});
  EXPECT_EQ(box_.Events(), "move enters down up click+ leaves+ move+ ");
  EXPECT_TRUE(support::Window(form_.hwnd()).Find(L"Turbo").IsChecked());
  // The second press of a double click arrives as WM_LBUTTONDBLCLK. It logs no "down", so its
  // release is an "up" without a click, and the right button logs nothing.
  SendMouse(box_, {5, 5}, {WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP});
  EXPECT_EQ(box_.Events(), "up+ ");

  box_.SetChecked(false);
  // The box is 24 by 16 and its far edge still counts as inside: at (24, 16) the capture is held,
  // at x = 25 it is given up.
  SendMouse(box_, {24, 16}, {WM_MOUSEMOVE});
  EXPECT_EQ(GetCapture(), box_.hwnd());
  SendMouse(box_, {25, 5}, {WM_MOUSEMOVE});
  EXPECT_EQ(box_.Events(), "move move leaves ");
  EXPECT_EQ(GetCapture(), nullptr);

  box_.SetEnabled(false);
  SendMouse(box_, {5, 5}, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, BM_CLICK});
  EXPECT_EQ(box_.Events(), "");
}

TEST_F(HostedSwitchTest, TabReachesItAndSpaceTurnsIt) {
  Switch next(form_, {.at = ui::Px(16, 60, 0, 0)});
  int clicks = 0;
  next.Click = [&] { ++clicks; };
  box_.Focus();
  // Pixel (11, 0) lies on the top edge and takes the accent color only with the focus, so it is
  // compared before and after the Tab.
  EXPECT_NE(PixelOf(next, 11, 0), ui::kAccent);
  MSG tab{.hwnd = box_.hwnd(), .message = WM_KEYDOWN, .wParam = VK_TAB};
  form_.PreviewKey(tab);
  ASSERT_TRUE(next.focused());
  EXPECT_EQ(PixelOf(next, 11, 0), ui::kAccent);

  // The first release belongs to a press made elsewhere, and a held key repeats.
  for (const UINT message : {WM_KEYUP, WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}) {
    next.Send(message, VK_SPACE);
  }
  // A second turn by the repeated key would have switched it off again, so the state and the count
  // are both checked.
  EXPECT_TRUE(next.checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(GetCapture(), nullptr);

  next.Send(WM_KEYDOWN, VK_SPACE);
  // The press on the other box takes the focus away while the space bar is down. The release that
  // follows must not complete the click, so the count stays at 1.
  SendMouse(box_, {5, 5}, {WM_LBUTTONDOWN, WM_LBUTTONUP});
  EXPECT_TRUE(box_.focused());
  next.Send(WM_KEYUP, VK_SPACE);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HostedSwitchTest, HiddenUnderThePointerItIsNotTurned) {
  SendMouse(box_, {5, 5}, {WM_MOUSEMOVE});
  box_.SetVisible(false);
  // Messages sent straight to a window reach it even when it is hidden, so the control itself has
  // to refuse them.
  SendMouse(box_, {5, 5}, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  EXPECT_FALSE(box_.checked());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(HostedSwitchTest, MayBeDestroyedByItsClick) {
  auto doomed = std::make_unique<Switch>(form_, Switch::Args{.at = ui::Px(16, 60, 0, 0)});
  // The control is deleted inside its own WM_LBUTTONUP handler, so nothing there may touch the
  // object once `Click` has been called.
  doomed->Click = [&] { doomed.reset(); };
  // Fetched now because `doomed` is null after the click.
  const HWND window = doomed->hwnd();
  for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP})
    SendMessageW(window, message, 0, 0);
  EXPECT_FALSE(doomed || IsWindow(window));
}

TEST_F(HostedSwitchTest, SizesItselfAndNamesItsWindow) {
  // The fixture asked for 200 by 5. Position is taken from the caller, size is not.
  EXPECT_EQ(box_.bounds(), ui::Px(16, 16, 24, 16));
  EXPECT_EQ(box_.text(), L"Turbo");
  box_.SetBounds(ui::Px(30, 30, 300, 300));
  EXPECT_EQ(box_.bounds(), ui::Px(30, 30, 24, 16));
  EXPECT_EQ(box_.client_size().cx, 24);

  box_.SetText(L"On");
  EXPECT_EQ(box_.text(), L"On");
  EXPECT_EQ(box_.client_size().cx, 44 + ui::MeasureText(L"On", {}).cx);

  box_.SetText(L"");
  Bound()->put_Small(VARIANT_FALSE);
  EXPECT_EQ(box_.bounds(), ui::Px(30, 30, 49, 30));
  EXPECT_EQ(support::Saved(box_.dispatch())->Find(L"RoundedValue")->Int(), 26);
}

TEST_F(HostedSwitchTest, KnobIsLeftAndColoredWhenChecked) {
  // Green minus red is near 0 for any gray, so this tells a colored pixel from a light or dark
  // one.
  const auto greenness = [&](int x) {
    return GetGValue(PixelOf(box_, x, 7)) - GetRValue(PixelOf(box_, x, 7));
  };
  EXPECT_LT(greenness(4), 10);
  EXPECT_LT(GetRValue(PixelOf(box_, 18, 7)), 180);
  box_.SetChecked(true);
  EXPECT_GT(greenness(4), 60);
  EXPECT_GT(GetRValue(PixelOf(box_, 18, 7)), 200);

  const COLORREF before = PixelOf(box_, 16, 7);
  OLE_COLOR red = RGB(255, 0, 0);
  short x = 15, y = 7, radius = 0;
  // A radius of 0 has to come back as an error code, with the picture left as it was.
  EXPECT_EQ(Bound()->mon_gradient(&red, &x, &y, &radius), DISP_E_DIVBYZERO);
  EXPECT_EQ(PixelOf(box_, 16, 7), before);

  // The box is still checked here, so it is the disabling that removes the green.
  box_.SetEnabled(false);
  EXPECT_LT(greenness(4), 10);
}

}  // namespace
