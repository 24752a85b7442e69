#include "ui/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ui/app.h"
#include "ui/buttons.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/timer.h"
#include "ui/window_style.h"

namespace {

using ui::Px;

void ClickAt(ui::Control& window, int x, int y) {
  window.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  window.Send(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

TEST(Stack, TopmostItemTakesThePointerAndKeepsItWhileAButtonIsHeld) {
  ui::Form form({.size = Px(200, 100)});
  ui::Shape lower(form, {.at = Px(0, 0, 100, 100)});
  ui::Shape upper(form, {.at = Px(50, 0, 100, 100)});
  std::string log;
  lower.Click = [&] { log += "lower "; };
  upper.Click = [&] { log += "upper "; };
  upper.MouseUp = [&](const ui::Mouse& mouse) { log += "up@" + std::to_string(mouse.at.x) + " "; };

  ClickAt(form, 60, 10);
  form.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 10));
  form.Send(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  upper.SetVisible(false);
  ClickAt(form, 60, 10);
  EXPECT_EQ(log, "up@10 upper up@-40 lower ");
}

TEST(Stack, ChangeRepaintsOnlyWhatItTouches) {
  ui::Form form({.size = Px(200, 100)});
  ui::Drawing left(form, {.at = Px(0, 0, 90, 100)});
  ui::Drawing right(form, {.at = Px(100, 0, 90, 100)});
  form.Show();
  ui::Delay(100);
  form.Refresh();
  std::string painted;
  left.Paint = [&] { painted += "left"; };
  right.Paint = [&] { painted += "right"; };
  right.Invalidate();
  form.Refresh();
  EXPECT_EQ(painted, "right");
}

TEST(Form, AnchoredElementsFollowItsSize) {
  ui::Form form({.size = Px(200, 100), .border = ui::Border::kSizable});
  ui::Shape page(form, {.at = Px(10, 10, 180, 80), .anchor = ui::kAllEdges});
  ui::Button corner(form, {.at = Px(150, 70, 40, 20), .anchor = ui::kBottomRight});
  form.Show();
  form.SetSize(ui::ToTwips(300), ui::ToTwips(150));
  EXPECT_EQ(page.bounds(), Px(10, 10, 280, 130));
  EXPECT_EQ(corner.bounds(), Px(250, 120, 40, 20));
}

TEST(Form, OutlivesTheHandlerThatClosesIt) {
  const std::weak_ptr<ui::Form> form = ui::Open<ui::Form>(ui::Form::Args{.size = Px(200, 100)});
  ui::Form& self = *form.lock();
  bool lived = false;
  self.Defer([&] {
    self.Close();
    ui::Delay(20);
    lived = !form.expired();
  });
  ui::WaitUntil([&] { return form.expired(); });
  EXPECT_TRUE(lived);
}

TEST(Form, OutlivesAlsoAHandlerThatAnotherThreadSetOff) {
  const std::weak_ptr<ui::Form> form = ui::Open<ui::Form>(ui::Form::Args{.size = Px(200, 100)});
  const HWND window = form.lock()->hwnd();
  bool lived = false;
  form.lock()->Closed = [&] {
    PostMessageW(window, WM_NULL, 0, 0);
    ui::RunPendingMessages();
    lived = !form.expired();
  };
  std::thread([window] { SendNotifyMessageW(window, WM_CLOSE, 0, 0); }).join();
  ui::WaitUntil([&] { return form.expired(); });
  EXPECT_TRUE(lived);
}

TEST(Form, AModalOneStaysAboveATopmostOwnerAndGivesItsFocusBack) {
  ui::Form owner({.size = Px(200, 100), .topmost = true});
  ui::Button first(owner, {.at = Px(0, 0, 50, 20)});
  ui::Button second(owner, {.at = Px(0, 30, 50, 20)});
  owner.Show();
  second.Focus();
  ui::Form dialog({.size = Px(100, 50)});
  dialog.Shown = [&] {
    EXPECT_FALSE(IsWindowEnabled(owner.hwnd()));
    EXPECT_TRUE(GetWindowLongW(dialog.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    dialog.Close(IDYES);
  };
  EXPECT_EQ(dialog.ShowModal(&owner), IDYES);
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  EXPECT_TRUE(ui::WaitUntil([&] { return second.focused(); }));
}

// Handles messages until `done`, for at most five seconds.
bool Soon(const std::function<bool()>& done) {
  for (int waited = 0; waited < 5000; waited += 10) {
    ui::RunPendingMessages();
    if (done()) return true;
    Sleep(10);
  }
  return false;
}

// Holds a key in this thread's keyboard state, as a key that is down and not yet released.
class HeldKey {
 public:
  explicit HeldKey(UINT key) : key_(key) { Set(0x80); }
  ~HeldKey() { Set(0); }
  void Release() { Set(0); }

 private:
  void Set(BYTE state) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[key_] = state;
    SetKeyboardState(keys);
  }
  UINT key_;
};

TEST(Form, FocusOfAPageThatGoesWaitsForTheKeyAndThenGoesToTheNewPage) {
  ui::Form form({.size = Px(200, 100)});
  ui::Button outside(form, {.at = Px(0, 0, 50, 20)});
  ui::Panel first_page(form, {.at = Px(0, 30, 200, 70)});
  ui::Button next(first_page, {.at = Px(0, 0, 50, 20)});
  ui::Panel second_page(form, {.at = Px(0, 30, 200, 70), .visible = false});
  ui::Button back(second_page, {.at = Px(0, 0, 50, 20)});
  ui::Button finish(second_page, {.at = Px(60, 0, 50, 20)});
  form.Show();
  next.Focus();
  ASSERT_TRUE(Soon([&] { return next.focused(); }));

  HeldKey enter(VK_RETURN);
  first_page.SetVisible(false);
  second_page.SetVisible(true);
  ui::RunPendingMessages();
  EXPECT_EQ(GetFocus(), form.hwnd()) << "a held key must press nothing on the new page";

  enter.Release();
  form.Send(WM_KEYUP, VK_RETURN);
  EXPECT_TRUE(Soon([&] { return back.focused(); }));
}

TEST(Form, ControlThatIsDisabledForAMomentGetsItsFocusBack) {
  ui::Form form({.size = Px(200, 100)});
  ui::Button first(form, {.at = Px(0, 0, 50, 20)});
  ui::Button busy(form, {.at = Px(0, 30, 50, 20)});
  form.Show();
  busy.Focus();
  ASSERT_TRUE(Soon([&] { return busy.focused(); }));

  busy.SetEnabled(false);
  EXPECT_EQ(GetFocus(), form.hwnd());
  busy.SetEnabled(true);
  EXPECT_TRUE(Soon([&] { return busy.focused(); }));

  busy.SetVisible(false);
  EXPECT_TRUE(Soon([&] { return first.focused(); }));
}

TEST(Form, ASecondMainOneRunsAfterTheFirstAndMissesNoMessage) {
  ui::Form first({.size = Px(200, 100)});
  ui::Form second({.size = Px(200, 100)});
  std::string log;
  first.Shown = [&] {
    second.Defer([&] { log += "deferred "; });
    first.Close();
  };
  second.Shown = [&] {
    ui::RunPendingMessages();
    log += ui::Quitting() ? "quit" : "shown";
    second.Close();
  };
  ui::Run(first);
  ui::Run(second);
  EXPECT_EQ(log, "deferred shown");
}

TEST(Form, SurvivesAHandlerThatDestroysItsOwnElement) {
  ui::Form form({.size = Px(200, 100)});
  auto shape = std::make_unique<ui::Shape>(form, ui::Shape::Args{.at = Px(0, 0, 50, 50)});
  shape->MouseDown = [&] { shape.reset(); };
  ClickAt(form, 10, 10);
  EXPECT_FALSE(shape);
}

TEST(Form, ClosingTheMainOneEndsWorkThatIsPaused) {
  ui::Form form({.size = Px(200, 100)});
  bool resumed = true;
  form.Shown = [&] {
    PostMessageW(form.hwnd(), WM_CLOSE, 0, 0);
    resumed = ui::WaitUntil([] { return false; });
  };
  EXPECT_EQ(ui::Run(form), 0);
  EXPECT_FALSE(resumed);
}

TEST(WindowStyle, ReplacesTheFrameAndKeepsTheButtonsAskedFor) {
  const ui::Form form({.size = Px(200, 100)});
  const auto bits = [&](int index, LONG mask) { return GetWindowLongW(form.hwnd(), index) & mask; };
  ui::SetFormWindowStyle(form.hwnd(),
                         {.frame = ui::WindowStyle::Frame::kNone, .maximize_button = false});
  EXPECT_EQ(bits(GWL_STYLE, WS_CAPTION | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), WS_MINIMIZEBOX);
  EXPECT_EQ(bits(GWL_EXSTYLE, WS_EX_APPWINDOW), WS_EX_APPWINDOW);
  EXPECT_TRUE(ui::SetFormAlpha(form.hwnd(), 240));
  EXPECT_EQ(bits(GWL_EXSTYLE, WS_EX_APPWINDOW | WS_EX_LAYERED), WS_EX_LAYERED);
}

TEST(Timer, IsNotReenteredWhileItsHandlerPumps) {
  ui::Timer timer({.interval_ms = 10, .running = true});
  int entered = 0;
  timer.Tick = [&] {
    ++entered;
    ui::Delay(100);
    timer.Stop();
  };
  ui::WaitUntil([&] { return !timer.running(); });
  EXPECT_EQ(entered, 1);
}

}  // namespace
