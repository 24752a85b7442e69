/*
 * Drives the buttons with window messages and checks the events they raise, their state, the mouse
 * capture and their pixels. The typed tests run once for each of the three generations, and the
 * plain ones after them pin down where the generations differ or test one class alone. Handlers
 * set by Listen write short words to a log in the fixture, and Events returns that log and empties
 * it, so each expectation covers what happened since the last call. Messages are sent straight to
 * the window, so the order of the calls in a test is the order the button sees.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/draw/region.h"
#include "controls/push_button.h"
#include "controls/rvbutton/current.h"
#include "controls/rvbutton/earlier.h"
#include "controls/rvbutton/older.h"
#include "libs/controls/control_fixture.h"
#include "ui/look.h"
#include "win/handle.h"

namespace controls {
namespace {

constexpr ui::Box kPlace = ui::Px(10, 10, 100, 27);

class ButtonTest : public ControlTest {
 protected:
  // Hooks each event to the shared log. Two buttons that are both listened to write to the same
  // log, so a test with several must tell them apart by order.
  void Listen(ButtonBase& button) {
    button.Click = Note("Click");
    button.DoubleClick = Note("DblClick");
    button.MouseDown = Note("Down");
    button.MouseUp = Note("Up");
    button.MouseMove = Note("Move");
    button.MouseEnter = Note("Enter");
    button.MouseLeave = Note("Leave");
    button.KeyDown = Note("KeyDown");
    button.KeyUp = Note("KeyUp");
  }

  // Goes through the form's PreviewKey and not to the button, because it is the form that finds
  // which control owns an access key.
  void PressAlt(wchar_t key) {
    MSG message{.hwnd = form_.hwnd(), .message = WM_SYSCHAR, .wParam = key};
    form_.PreviewKey(message);
  }
};

// What holds for all three generations.
template <class Button>
class AnyButton : public ButtonTest {
 protected:
  // The button is built by its member initializer before this body runs, so it can be hooked here.
  AnyButton() { Listen(*button_); }

  // The current generation has a mode where the other two have a flag. The branch not taken is
  // discarded for each type, so it need not compile there.
  void MakeCheckBox() {
    if constexpr (std::is_same_v<Button, current::rvbutton>) {
      button_->SetMode(current::Mode::kCheckBox);
    } else {
      button_->SetCheckBoxMode(true);
    }
  }

  // As a member of the derived class it is destroyed before the form in the base class, which it
  // sits on.
  std::unique_ptr<Button> button_ =
      std::make_unique<Button>(form_, typename Button::Args{.at = kPlace, .text = L"&Go"});
};

using Generations = testing::Types<older::rvbutton, earlier::rvbutton, current::rvbutton>;
// Must stand before the first TYPED_TEST. Inside those tests the base class depends on the type,
// so fixture members need "this->".
TYPED_TEST_SUITE(AnyButton, Generations);

// The first and last columns of `box` that hold a dark pixel.
std::pair<int, int> InkedColumns(draw::Canvas& canvas, const RECT& box) {
  // Starts as an inside-out range, so the first dark pixel sets both ends. A box without ink
  // returns it unchanged: columns 0 to 9 would give {10, -1}.
  std::pair<int, int> inked{box.right, box.left - 1};
  for (int x = box.left; x < box.right; ++x) {
    for (int y = box.top; y < box.bottom; ++y) {
      const COLORREF pixel = canvas.Pixel(x, y);
      // All three channels must be dark, which leaves out the 227 grey of the face and the paler
      // edges of smoothed letters.
      if (GetRValue(pixel) < 90 && GetGValue(pixel) < 90 && GetBValue(pixel) < 90) {
        inked = {std::min(inked.first, x), std::max(inked.second, x)};
      }
    }
  }
  return inked;
}

// Hinted glyphs ink beyond the measured width; the caption's last letter still shows whole, as
// wide as the same text drawn on its own.
TYPED_TEST(AnyButton, DrawsItsCaptionWhole) {
  // Sizes here count 15 to the pixel, so this is 121 by 25 pixels.
  TypeParam button(this->form_, {.at = {0, 0, 1815, 375},
                                 .text = L"Auto Shutdown",
                                 .font = ui::Trebuchet(8.25f),
                                 .back = RGB(227, 227, 227)});
  const SIZE size = button.client_size();
  draw::Canvas face(size.cx, size.cy);
  button.PaintTo(face.dc());
  // The inset keeps the button's dark frame out of the measurement.
  const auto [left, right] = InkedColumns(face, {3, 4, size.cx - 3, size.cy - 4});

  draw::Canvas alone(size.cx, size.cy);
  alone.Fill(RGB(255, 255, 255));
  const win::Selected font(alone.dc(), button.font().handle());
  // Starting at 10, with clipping off, leaves room for ink that hangs over on either side. Widths
  // are compared below, not positions, since the two texts start at different places.
  RECT place{10, 0, size.cx, size.cy};
  DrawTextW(alone.dc(), L"Auto Shutdown", -1, &place, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  const auto [alone_left, alone_right] = InkedColumns(alone, {0, 0, size.cx, size.cy});
  EXPECT_EQ(right - left, alone_right - alone_left);
}

// Windows sends the double-click message in place of the second button-down, so the button has to
// raise Down for it as well, or the second press would have none.
TYPED_TEST(AnyButton, ADoubleClickMakesTwoClicksEachBeforeItsMouseUp) {
  this->SendClick(*this->button_);
  this->SendClick(*this->button_, 5, 5, WM_LBUTTONDBLCLK);
  EXPECT_EQ(this->Events(), "Down Click Up Down DblClick Click Up");
}

TYPED_TEST(AnyButton, OnlyAPressThatBeganAndEndedInsideClicks) {
  auto& button = *this->button_;
  // A release with no press before it raises no mouse event, and a lone Space release raises KeyUp
  // but no Click.
  this->SendMouse(button, WM_LBUTTONUP);
  button.Send(WM_KEYUP, VK_SPACE);
  EXPECT_EQ(this->Events(), "KeyUp");
  // The edges are part of the rule: column 0 and row 0 already count as outside, and so does 100,
  // the first column past the width.
  for (const POINT at : {POINT{0, 5}, {5, 0}, {100, 5}}) {
    this->SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    this->SendMouse(button, WM_LBUTTONUP, at.x, at.y);
    EXPECT_EQ(this->Events(), "Down Up");
  }
}

TYPED_TEST(AnyButton, SpaceHoldsTheMouseOnlyWhileItIsDown) {
  auto& button = *this->button_;
  SetFocus(button.hwnd());
  button.Send(WM_KEYDOWN, VK_SPACE);
  EXPECT_EQ(GetCapture(), button.hwnd());
  EXPECT_EQ(button.state(), ButtonState::kPressed);
  button.Send(WM_KEYUP, VK_SPACE);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(this->Events(), "KeyDown Click KeyUp");

  // Losing the focus in mid-press must end it as well. Otherwise the capture would stay with a
  // button that no longer gets the key release.
  button.Send(WM_KEYDOWN, VK_SPACE);
  SetFocus(this->form_.hwnd());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(button.state(), ButtonState::kNormal);
}

TYPED_TEST(AnyButton, ACheckBoxTogglesOnceBeforeClickHoweverItIsPressed) {
  auto& button = *this->button_;
  // Outside check box mode, setting the value has no effect.
  button.SetValue(true);
  EXPECT_FALSE(button.value());
  this->MakeCheckBox();
  std::string seen;
  // Records the value as the handler sees it. Strict turns of 1 and 0 show that the toggle comes
  // before Click and happens once for each.
  button.Click = [&] { seen += button.value() ? '1' : '0'; };

  this->SendClick(button);
  // The second key-down stands for a held key repeating, which must not count as another press.
  for (const UINT message : {WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}) button.Send(message, VK_SPACE);
  this->PressAlt(L'g');
  button.Send(BM_CLICK);
  button.Activate();  // As the form's default button.
  button.SetValue(true);
  EXPECT_EQ(seen, "1010");
  // A check box that is on rests in the pressed look, with no key or mouse button down.
  EXPECT_EQ(button.state(), ButtonState::kPressed);
}

// With Alt held, the release of Space arrives as WM_SYSKEYUP, not WM_KEYUP. The button has to drop
// its capture on that message too, and does so with neither Click nor KeyUp.
TYPED_TEST(AnyButton, SpaceReleasedUnderAltLetsGoOfTheMouse) {
  this->button_->Send(WM_KEYDOWN, VK_SPACE);
  this->button_->Send(WM_SYSKEYUP, VK_SPACE);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(this->button_->state(), ButtonState::kNormal);
  EXPECT_EQ(this->Events(), "KeyDown");
}

TYPED_TEST(AnyButton, AStyleWithoutAFocusMarkShowsOneWhenTabbedTo) {
  auto& button = *this->button_;
  button.SetButtonStyle(decltype(button.button_style())::kAmber);
  this->form_.Send(WM_ACTIVATE, WA_ACTIVE);
  // Moves the focus away and back with the Tab key's state set as given, where 0x80 means held
  // down. A dotted line differs between neighbouring pixels, so two of them on row 3 are enough to
  // tell.
  const auto dotted_after = [&](BYTE tab) {
    SetFocus(this->form_.hwnd());
    BYTE keys[256] = {};
    keys[VK_TAB] = tab;
    SetKeyboardState(keys);
    SetFocus(button.hwnd());
    return this->PixelOf(button, 10, 3) != this->PixelOf(button, 11, 3);
  };
  EXPECT_TRUE(dotted_after(0x80));
  EXPECT_FALSE(dotted_after(0));
}

TYPED_TEST(AnyButton, ADoubledAmpersandIsNoAccessKeyAndADisabledButtonIsDeaf) {
  this->button_->SetText(L"Save && Exit");
  this->PressAlt(L's');
  // This caption does have S as its access key, so the silence that follows comes from the button
  // being disabled.
  this->button_->SetText(L"&Save");
  this->button_->SetEnabled(false);
  this->PressAlt(L's');
  this->button_->Send(BM_CLICK);
  EXPECT_EQ(this->Events(), "");
}

// The handler may delete the very objects whose message is being handled. After raising Click, the
// button must therefore touch neither itself nor its form.
TYPED_TEST(AnyButton, ClickMayDestroyTheButtonAndItsForm) {
  const std::function<void(ui::Control&)> presses[] = {
      [this](ui::Control& button) { this->SendClick(button); },
      [](ui::Control& button) { button.Send(WM_KEYDOWN, VK_RETURN); },
      [](ui::Control& button) {
        button.Send(WM_KEYDOWN, VK_SPACE);
        button.Send(WM_KEYUP, VK_SPACE);
      },
  };
  for (const auto& press : presses) {
    // Each round gets a form of its own, since the fixture's form has to outlive the test.
    auto form = std::make_unique<ui::Form>(ui::Form::Args{.size = ui::Px(200, 100)});
    auto button = std::make_unique<TypeParam>(*form, typename TypeParam::Args{.at = kPlace});
    form->Show();
    this->Listen(*button);
    // Emptying the log last means that an Up or KeyUp raised after the button is gone would show
    // up in the check below.
    button->Click = [&] {
      button.reset();
      form.reset();
      this->Events();
    };
    press(*button);
    EXPECT_FALSE(form);
    EXPECT_EQ(this->Events(), "");
  }
}

TYPED_TEST(AnyButton, TheOutlineFollowsTheSizeWhilePressed) {
  auto& button = *this->button_;
  // Each generation has its own style enum, so the style is picked by number.
  button.SetButtonStyle(decltype(button.button_style()){2});
  button.Send(WM_KEYDOWN, VK_SPACE);
  button.SetSize(3000, 100);
  // GetWindowRgn copies into a region that already exists, hence the empty one.
  const win::UniqueRegion outline = draw::RoundedRegion({}, 0);
  GetWindowRgn(button.hwnd(), outline.get());
  // 3000 is 200 pixels. The height of 100 is raised to 220, about 15 pixels, and the region's far
  // edges lie one beyond each.
  EXPECT_TRUE(EqualRgn(outline.get(), draw::RoundedRegion({0, 0, 201, 16}, 3).get()));
  EXPECT_EQ(button.bounds().height, 220);
}

// Painting must not ask for another paint. If it did, an update area would still be pending after
// the refreshes and the window would repaint without end.
TYPED_TEST(AnyButton, PaintingComesToRestInEveryStyle) {
  auto& button = *this->button_;
  for (int style = -1; style <= 16; ++style) {
    button.SetButtonStyle(decltype(button.button_style()){style});
    button.Refresh();
    button.Refresh();
    EXPECT_FALSE(GetUpdateRect(button.hwnd(), nullptr, FALSE)) << style;
  }
  // The first move may repaint, as it starts the hover. The second changes nothing that shows.
  this->SendMouse(button, WM_MOUSEMOVE);
  EXPECT_FALSE(this->Repaints(button, [&] { this->SendMouse(button, WM_MOUSEMOVE, 6, 6); }));
}

TYPED_TEST(AnyButton, ArrowKeysMoveTheFocus) {
  PushButton next(this->form_, {.at = ui::Px(10, 50, 100, 27)});
  SetFocus(this->button_->hwnd());
  this->button_->Send(WM_KEYDOWN, VK_DOWN);
  EXPECT_TRUE(next.focused());
}

TEST_F(ButtonTest, ArrowKeysCanBeLeftAlone) {
  PushButton still(form_, {.at = kPlace, .arrows_move_focus = false});
  PushButton next(form_, {.at = ui::Px(10, 50, 100, 27)});
  Listen(still);
  SetFocus(still.hwnd());
  // The keys are still reported, though the focus stays where it is.
  for (const UINT key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) still.Send(WM_KEYDOWN, key);
  EXPECT_TRUE(still.focused());
  EXPECT_EQ(Events(), "KeyDown KeyDown KeyDown KeyDown");
}

TEST_F(ButtonTest, ANameIsTheWindowTextButIsNeverDrawn) {
  PushButton bare(form_, {.at = kPlace});
  PushButton named(form_, {.at = kPlace, .name = L"Minimize"});
  EXPECT_EQ(named.text(), L"Minimize");
  // Compares the whole 100 by 27 face, so a name drawn anywhere would be found.
  const auto differs = [&] {
    for (int x = 0; x < 100; ++x) {
      for (int y = 0; y < 27; ++y) {
        if (PixelOf(bare, x, y) != PixelOf(named, x, y)) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(differs());
  named.SetText(L"Fix Now...");
  EXPECT_TRUE(differs()) << "a caption that is not the name shows";
}

TEST_F(ButtonTest, TheOlderButtonReportsAMoveBeforeEnteringAndEveryMoveOutside) {
  older::rvbutton button(form_, {.at = kPlace});
  Listen(button);
  SendMouse(button, WM_MOUSEMOVE);
  SendMouse(button, WM_MOUSEMOVE);
  EXPECT_EQ(Events(), "Move Enter Move");
  EXPECT_EQ(button.state(), ButtonState::kHot);
  SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  // The button is 100 wide, so 150 and 160 lie outside while the press still holds the mouse. Each
  // such move raises Leave again, before its Move.
  SendMouse(button, WM_MOUSEMOVE, 150, 5, MK_LBUTTON);
  SendMouse(button, WM_MOUSEMOVE, 160, 5, MK_LBUTTON);
  SendMouse(button, WM_LBUTTONUP, 160, 5);
  EXPECT_EQ(Events(), "Down Leave Move Leave Move Up");
  EXPECT_EQ(button.state(), ButtonState::kNormal);
}

// Enter comes before Move on each move, not just the first, so a handler here must bear being
// called repeatedly.
TEST_F(ButtonTest, TheCurrentButtonReportsEnteringOnEveryMove) {
  current::rvbutton button(form_, {.at = kPlace});
  Listen(button);
  SendMouse(button, WM_MOUSEMOVE);
  SendMouse(button, WM_MOUSEMOVE);
  button.Send(WM_MOUSELEAVE);
  EXPECT_EQ(Events(), "Enter Move Enter Move Leave");
}

// Both report the release. The log reads "Up" from the older button, then "Down Up" from the
// earlier one.
TEST_F(ButtonTest, OnlyTheEarlierButtonReportsARightPress) {
  older::rvbutton older(form_, {.at = kPlace});
  earlier::rvbutton earlier(form_, {.at = kPlace});
  for (ButtonBase* button : std::initializer_list<ButtonBase*>{&older, &earlier}) {
    Listen(*button);
    SendMouse(*button, WM_RBUTTONDOWN, 5, 5, MK_RBUTTON);
    SendMouse(*button, WM_RBUTTONUP);
  }
  EXPECT_EQ(Events(), "Up Down Up");
}

TEST_F(ButtonTest, ChoosingAStyleResetsTheColorsButMakingTheButtonDoesNot) {
  // Colours are 0xBBGGRR. A back colour given at construction wins over the style's own.
  older::rvbutton older(form_,
                        {.at = kPlace, .back = 0x123456, .style = older::Style::kDropShadow});
  EXPECT_EQ(PixelOf(older, 3, 3), 0x123456u);
  EXPECT_EQ(PixelOf(older, 99, 26), form_.back());
  // Choosing the style it already has still resets the colours: 11169024 is 0xAA6D00, or RGB(0,
  // 109, 170).
  older.SetButtonStyle(older::Style::kDropShadow);
  EXPECT_EQ(older.back_color(), 11169024u);
  EXPECT_EQ(older.fore_color(), draw::kWhite);
  EXPECT_TRUE(older.show_focus_rect());

  current::rvbutton current(form_, {.at = kPlace});
  current.SetButtonStyle(current::Style::kGloss);
  EXPECT_EQ(current.back_color(), 0xE1D6D5u);
  // Setting a colour by hand turns the scheme to custom, and the next style then leaves that
  // colour alone.
  current.SetBackColor(0x123456);
  current.SetButtonStyle(current::Style::kNavyFrame);
  EXPECT_EQ(current.color_scheme(), current::ColorScheme::kCustom);
  EXPECT_EQ(current.back_color(), 0x123456u);
  current.SetButtonStyle(current::Style::kSilver);
  current.Send(WM_KEYDOWN, VK_SPACE);
  EXPECT_EQ(current.fore_color(), draw::kWhite);
}

// The older button's toolbar style has no dotted rectangle, not even when asked for one; a focus
// that came by Tab shows as a solid ring that stands out from the face under it.
TEST_F(ButtonTest, TheToolbarStyleRingsAFocusByTheKeyboardAndNeverDotsIt) {
  struct Case {
    COLORREF back;
    bool hot;
    COLORREF ring;
  } const kCases[] = {
      {0x686868, false, draw::kWhite},  // The file tools' slate.
      {ui::kAccent, false, draw::kWhite},
      {ui::kAccentPale, false, ui::kAccent},
      {0x686868, true, ui::kAccent},  // The amber face under the pointer.
  };
  form_.Send(WM_ACTIVATE, WA_ACTIVE);
  for (const Case& c : kCases) {
    older::rvbutton button(form_, {.at = kPlace,
                                   .back = c.back,
                                   .style = older::Style::kAmberToolbar,
                                   .show_focus_rect = true});
    if (c.hot) SendMouse(button, WM_MOUSEMOVE, 50, 13);
    // Reads x from 4 to 95, which stays clear of the ring's sides and its round corners.
    const auto row_at = [&](int y) {
      std::vector<COLORREF> row;
      for (int x = 4; x < 96; ++x) row.push_back(PixelOf(button, x, y));
      return row;
    };
    const auto focus_after = [&](BYTE tab) {
      SetFocus(form_.hwnd());
      BYTE keys[256] = {};
      keys[VK_TAB] = tab;
      SetKeyboardState(keys);
      SetFocus(button.hwnd());
    };
    // Focus without Tab gives the plain face: one colour along the row, and not the ring's.
    focus_after(0);
    const std::vector<COLORREF> by_mouse = row_at(3);
    EXPECT_EQ(by_mouse, std::vector(by_mouse.size(), by_mouse.front())) << "nothing dotted";
    EXPECT_NE(by_mouse.front(), c.ring);

    focus_after(0x80);
    // The ring lies two pixels in from each edge: rows 2 and 3, and 23 and 24 of 27.
    for (const int y : {2, 3, 23, 24}) {
      EXPECT_EQ(row_at(y), std::vector(by_mouse.size(), c.ring)) << std::hex << c.back << " " << y;
    }
    for (const int x : {2, 3, 96, 97}) EXPECT_EQ(PixelOf(button, x, 13), c.ring);
    EXPECT_NE(PixelOf(button, 2, 2), c.ring) << "a round corner";
    EXPECT_NE(PixelOf(button, 4, 4), c.ring) << "two pixels wide";
  }
}

TEST_F(ButtonTest, TheDefaultFrameShowsWhileTheWindowIsActiveAndNoOtherButtonHasTheFocus) {
  constexpr COLORREF kGlow = RGB(72, 216, 251);
  auto first = std::make_unique<older::rvbutton>(form_, older::rvbutton::Args{.at = kPlace});
  ui::Panel panel(form_, {.at = ui::Px(0, 50, 200, 100)});
  older::rvbutton ok(panel, {.at = kPlace, .style = older::Style::kBlueGlow});
  form_.SetDefault(ok);
  form_.Send(WM_ACTIVATE, WA_ACTIVE);
  SetFocus(first->hwnd());
  EXPECT_NE(PixelOf(ok, 50, 1), kGlow);
  // The focus leaves another button, so the default button has to hear of it and repaint although
  // nothing was sent to it.
  EXPECT_TRUE(Repaints(ok, [&] { SetFocus(form_.hwnd()); }));
  EXPECT_EQ(PixelOf(ok, 50, 1), kGlow);
  first.reset();
  // With the other button gone, losing activation alone must take the frame away.
  form_.Send(WM_ACTIVATE, WA_INACTIVE);
  EXPECT_NE(PixelOf(ok, 50, 1), kGlow);
}

// The container sets the group: the button on the form keeps its value when one on the panel is
// clicked.
TEST_F(ButtonTest, AnOptionButtonClearsOnlyThoseOfItsOwnContainer) {
  const current::rvbutton::Args on{.at = kPlace, .mode = current::Mode::kOption, .value = true};
  ui::Panel panel(form_, {.at = ui::Px(0, 50, 200, 100)});
  current::rvbutton outside(form_, on), first(panel, on), second(panel, on);
  SendClick(second);
  EXPECT_TRUE(outside.value());
  EXPECT_FALSE(first.value());
  EXPECT_EQ(first.state(), ButtonState::kNormal);
  EXPECT_TRUE(second.value());
}

TEST_F(ButtonTest, ButtonsMayEndInAnyOrderAndTheRestStillFollowTheWindow) {
  const auto make = [this](int top) {
    return std::make_unique<current::rvbutton>(
        form_, current::rvbutton::Args{.at = ui::Px(10, top, 100, 27)});
  };
  std::unique_ptr<current::rvbutton> buttons[] = {make(10), make(40), make(70)};
  // The middle one goes first, then the first, so whatever links the buttons to the form must cope
  // with removal from any place.
  buttons[1].reset();
  buttons[0].reset();
  form_.Send(WM_ACTIVATE, WA_ACTIVE);
  SendMouse(*buttons[2], WM_MOUSEMOVE);
  EXPECT_EQ(buttons[2]->state(), ButtonState::kHot);
  form_.Send(WM_ACTIVATE, WA_INACTIVE);
  EXPECT_EQ(buttons[2]->state(), ButtonState::kNormal);
  buttons[2].reset();
  // No button is left, so activation must not reach one that has been destroyed.
  form_.Send(WM_ACTIVATE, WA_ACTIVE);
}

TEST_F(ButtonTest, APressOpensTheMenuInPlaceOfTheMouseEvents) {
  current::rvbutton button(form_, {.at = kPlace});
  Listen(button);
  button.SetPopupMenu({{L"&Pick", Note("Picked")}});
  // The menu runs its own message loop inside SendClick, so the test cannot act until it closes.
  // This timer fires within that loop, waits for a visible window of the system's menu class and
  // posts the access key.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND popup = FindWindowW(L"#32768", nullptr);
    if (IsWindowVisible(popup)) PostMessageW(popup, WM_CHAR, L'p', 0);
  });
  SendClick(button);
  KillTimer(nullptr, timer);
  EXPECT_EQ(Events(), "Picked");
  // The menu takes the place of the whole click, yet the button must not be left looking pressed.
  EXPECT_EQ(button.state(), ButtonState::kNormal);

  button.UnsetPopupMenu();
  SendClick(button);
  EXPECT_EQ(Events(), "Down Click Up");
}

TEST_F(ButtonTest, HoveringAgainAndAgainLeavesOneTooltip) {
  current::rvbutton button(form_, {.at = kPlace, .tooltip = L"Help"});
  for (int i = 0; i < 10; ++i) {
    SendMouse(button, WM_MOUSEMOVE);
    button.Send(WM_MOUSELEAVE);
  }
  const HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 240);
  // Searching on from the first tooltip window finds a second if there is one.
  EXPECT_EQ(FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr), nullptr);
}

}  // namespace
}  // namespace controls
