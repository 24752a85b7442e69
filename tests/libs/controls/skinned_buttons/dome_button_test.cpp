#include "controls/dome_button/dome_button.h"

#include <algorithm>
#include <vector>

#include "controls/dome_button/round_shape.h"
#include "controls/draw/color.h"
#include "imaging/alpha_dib.h"
#include "libs/controls/control_fixture.h"

namespace controls::dome {
namespace {

using ui::Px;
using DomeButtonTest = ControlTest;

TEST(DomeShapeTest, TheOutlineStartsAtColumnAndRowOne) {
  EXPECT_EQ(Roundness(Style::kDome, {120, 40}), 21);
  EXPECT_EQ(Roundness(Style::kDomeOval, {120, 40}), 11);
  EXPECT_EQ(Roundness(Style::kGel, {120, 40}), 13);
  const RegionRows outline(RoundRegion({0, 0, 120, 40, 11}).get());
  for (const POINT at : {POINT{1, 20}, {60, 1}, {119, 20}, {60, 39}}) {
    EXPECT_TRUE(outline.Contains(at.x, at.y)) << at.x << ", " << at.y;
  }
  for (const POINT at : {POINT{0, 20}, {60, 0}, {2, 2}, {118, 38}}) {
    EXPECT_FALSE(outline.Contains(at.x, at.y)) << at.x << ", " << at.y;
  }
}

TEST_F(DomeButtonTest, PaintsItsSchemeAndBorder) {
  DomeButton button(form_, {.at = Px(0, 0, 120, 40), .text = L"", .style = Style::kDomeOval});
  button.SetColorScheme(DomeButton::ColorScheme::kNavy);
  EXPECT_EQ(PixelOf(button, 1, 20), RGB(0, 0, 128));
  button.SetBorderBrightness(250);
  EXPECT_EQ(button.properties().border_brightness, 100);
  EXPECT_EQ(PixelOf(button, 1, 20), draw::kWhite);
  button.SetBorderBrightness(0);
  button.SetEnabled(false);
  EXPECT_EQ(PixelOf(button, 1, 20), RGB(192, 192, 176));
  button.SetStyle(Style::kFlat);
  EXPECT_EQ(PixelOf(button, 60, 0), form_.back());
  button.SetChecked(true);
  EXPECT_EQ(PixelOf(button, 60, 0), RGB(122, 152, 175));
}

TEST_F(DomeButtonTest, FollowsThePointerAlsoWhileDisabled) {
  DomeButton button(form_, {.at = Px(0, 0, 120, 40), .enabled = false});
  button.MouseEnter = Note("enter");
  button.MouseLeave = Note("leave");
  button.MouseMove = Note("move");
  button.Click = Note("click");
  SendMouse(button, WM_MOUSEMOVE, 0, 5);  // The first column lies outside the outline.
  EXPECT_EQ(Events(), "");
  SendMouse(button, WM_MOUSEMOVE);
  SendClick(button);
  button.Activate();  // As the form's default button.
  EXPECT_EQ(button.state(), State::kHover);
  SendMouse(button, WM_MOUSELEAVE);
  EXPECT_EQ(Events(), "enter leave");

  button.SetEnabled(true);
  SendMouse(button, WM_MOUSEMOVE);
  SendClick(button);
  button.Send(WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(button.state(), State::kPressed);
  button.Send(WM_KEYUP, VK_RETURN);
  EXPECT_EQ(Events(), "move enter click");

  SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
  SendMouse(button, WM_MOUSEMOVE, 200, 5, MK_LBUTTON);
  EXPECT_EQ(button.state(), State::kNormal);
  SendMouse(button, WM_LBUTTONUP, 200, 5);
  EXPECT_EQ(button.state(), State::kFocused);
}

TEST_F(DomeButtonTest, DrawsItsCaptionAsWritten) {
  DomeButton button(form_, {.at = Px(0, 0, 120, 40), .style = Style::kFlat});
  const auto drawn = [&](const wchar_t* text) {
    button.SetText(text);
    draw::Canvas canvas(120, 40);
    button.PaintTo(canvas.dc());
    std::vector<COLORREF> pixels;
    for (int x = 0; x < 120; ++x) {
      for (int y = 0; y < 40; ++y) pixels.push_back(canvas.Pixel(x, y));
    }
    return pixels;
  };
  const auto first_inked_column = [&](const wchar_t* text) {
    const std::vector<COLORREF> pixels = drawn(text);
    const auto ink = std::ranges::find_if(pixels, [&](COLORREF c) { return c != form_.back(); });
    return (ink - pixels.begin()) / 40;
  };
  // Through a code page, the omega would come out as a question mark.
  EXPECT_NE(drawn(L"\u03A9"), drawn(L"?"));
  // The caption is centred by its width as written, ampersand included.
  EXPECT_LT(first_inked_column(L"&W"), first_inked_column(L"W"));
}

TEST_F(DomeButtonTest, KeepsALeftPictureAtTheLastRoundness) {
  imaging::Pixels pixels(4, 4);
  pixels.data.assign(pixels.data.size(), 0xFFFF0000);
  DomeButton button(form_, {.at = Px(0, 0, 120, 40),
                            .text = L"",
                            .picture_alignment = DomeButton::PictureAlignment::kLeft});
  button.SetPicture(imaging::AlphaDib(pixels));
  const auto starts_at = [&](int x) {
    return PixelOf(button, x, 19) == RGB(255, 0, 0) && PixelOf(button, x - 1, 19) != RGB(255, 0, 0);
  };
  EXPECT_TRUE(starts_at(8));
  button.SetStyle(Style::kDomeTile);
  EXPECT_TRUE(starts_at(12));
  // The rectangular styles have no radius of their own.
  button.SetStyle(Style::kFlat);
  EXPECT_TRUE(starts_at(12));
}

class MessageHookTest : public ControlTest {
 protected:
  using Problems = std::vector<std::wstring>;

  const HWND window_ = form_.hwnd();
  Problems problems_;
  MessageHook hook_{L"Owner", [this](const std::wstring& source, const std::wstring& problem) {
                      problems_.push_back(source + L": " + problem);
                    }};
};

TEST_F(MessageHookTest, HandsOnWholeResultsAndMayDetachItself) {
  constexpr LRESULT kWide = 0x1234'5678'9ABC;
  ASSERT_TRUE(hook_.AttachHook(window_, [&](MessageHook::Message& message) {
    Note(message.before ? "before" : "after")();
    message.handled = message.id == WM_APP;
    if (message.handled) message.result = message.lparam;
    if (message.wparam) hook_.DetachHook(window_);
  }));
  hook_.WatchMessage(window_, MessageHook::kAllMessages, MessageHook::kBeforeAndAfter);
  hook_.WatchMessage(window_, WM_NULL, MessageHook::kBeforeAndAfter);
  EXPECT_EQ(form_.Send(WM_APP, 0, kWide), kWide);
  form_.Send(WM_APP + 1);
  EXPECT_EQ(form_.Send(WM_ERASEBKGND, 1), TRUE);
  form_.Send(WM_APP);
  EXPECT_EQ(Events(), "before before after before");
  EXPECT_EQ(problems_, Problems{});
}

TEST_F(MessageHookTest, ReportsMisuseAndOverflowsOnlyWhenFull) {
  const auto ignore = [](MessageHook::Message&) {};
  hook_.DetachHook(window_);
  hook_.WatchMessage(window_, WM_APP, MessageHook::kAfter);
  EXPECT_FALSE(hook_.AttachHook(nullptr, ignore));
  ASSERT_TRUE(hook_.AttachHook(window_, ignore));
  EXPECT_FALSE(hook_.AttachHook(window_, ignore));
  hook_.UnwatchMessage(window_, 513, MessageHook::kAfter);
  EXPECT_EQ(problems_, (Problems{L"Owner.DetachHook: Window handle isn't subclassed",
                                 L"Owner.FindHookRecord: Subclassing hasn't been started",
                                 L"Owner.AttachHook: Invalid window handle",
                                 L"Owner.AttachHook: Window handle is already subclassed",
                                 L"Owner.DeleteTableMessage: Message &H201 not found in table"}));
  problems_.clear();
  for (UINT i = 0; i < 32; ++i) hook_.WatchMessage(window_, WM_APP + i, MessageHook::kAfter);
  hook_.UnwatchMessage(window_, WM_APP, MessageHook::kAfter);
  hook_.WatchMessage(window_, WM_APP + 31, MessageHook::kAfter);
  hook_.WatchMessage(window_, WM_APP + 32, MessageHook::kAfter);
  EXPECT_EQ(problems_, Problems{});
  hook_.WatchMessage(window_, WM_APP + 33, MessageHook::kAfter);
  EXPECT_EQ(problems_.size(), 1u);
}

}  // namespace
}  // namespace controls::dome
