#include <gtest/gtest.h>

#include <utility>

#include "apps/booster/helpers/fixtures.h"
#include "common/shared_settings.h"
#include "support/driver.h"
#include "win/file.h"

namespace booster {
namespace {

using common::Text;
using common::settings::kTurboMode;
using support::App;
using support::Window;

constexpr wchar_t kRecord[] = L"C:\\Suite\\TurboBoost.tbs";

// The top and the bottom line of a button's edge, in its middle.
std::pair<COLORREF, COLORREF> EdgeOf(const support::Window& button) {
  const RECT box = button.Bounds();
  const int middle = (box.left + box.right) / 2;
  const HDC screen = GetDC(nullptr);
  const std::pair edge{GetPixel(screen, middle, box.top), GetPixel(screen, middle, box.bottom - 1)};
  ReleaseDC(nullptr, screen);
  return edge;
}

class Turbo : public testing::Test {
 protected:
  Turbo() { ResetBooster(); }

  // From the games panel, by the button beside the services counter.
  static Window OpenServices(const App& app) {
    const Window main = app.WaitWindow(Text::PlayliftTitle);
    main.Find(Text::NormalMode);
    main.Find(Text::Details).Click();
    Window turbo = app.WaitWindow(L"servicetamer");
    turbo.Find(Text::UnnecessaryServices);
    turbo.Screenshot(L"playlift-turbo-intro");
    ExpectWindowSize(turbo, 12150, 7320);
    turbo.Find(Text::Start).Click();
    turbo.FindClass(L"SysListView32");
    ExpectWindowSize(turbo, 13155, 10875);
    return turbo;
  }

  static void NormalMode(const App& app) {
    app.WaitWindow(Text::PlayliftTitle).Find(Text::NormalMode).Click();
    app.WaitExit();
  }

  const SampleServices services_;
};

TEST_F(Turbo, NormalModePutsEveryServiceBack) {
  const App app(L"playlift");
  const Window turbo = OpenServices(app);
  const Window list = turbo.ListView();
  EXPECT_EQ(list.Cells(list.FindRow(L"DisabledUp")),
            (support::Row{L"DisabledUp", L"Windows Search", L"Running", L"Disabled"}));
  list.SetRowChecked(list.FindRow(L"ManualUp"), false);
  turbo.Screenshot(L"playlift-turbo-list");

  // Neither a second start nor closing may cut the first start short.
  const Window start = turbo.Find(Text::Start);
  for (int i = 0; i < 2; ++i) PostMessageW(start.hwnd(), BM_CLICK, 0, 0);
  PostMessageW(turbo.hwnd(), WM_CLOSE, 0, 0);
  turbo.WaitGone();
  EXPECT_EQ(kTurboMode.Read(), L"On");
  auto expected = services_.AsInstalled();
  expected[L"AutoUp"].second = expected[L"DisabledUp"].second = SERVICE_STOPPED;
  EXPECT_EQ(services_.Now(), expected);

  NormalMode(app);
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
  EXPECT_EQ(kTurboMode.Read(), L"Off");
}

// Both windows keep their size under a taller title bar too; the client takes what the frame
// leaves, and the bottom row goes along with it.
TEST_F(Turbo, KeepsItsSizeWhateverTheFrame) {
  const TallerCaption taller;
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  ExpectSizedUnderATallerCaption(main, 12105, 8670);
  RECT client;
  main.Screenshot(L"playlift-main-taller-caption");

  const Window turbo = OpenServices(app);
  GetClientRect(turbo.hwnd(), &client);
  EXPECT_EQ(client.bottom, TallerCaption::ClientHeight(10875));
}

// They are the older push button in its flat style: the face in the button colour, raised at rest
// and under the pointer, sunken while pressed. As that build does, the arrow keys move the focus.
TEST_F(Turbo, TheColumnTitlesAreFlatButtonsAndTheFirstClosesTheWindow) {
  const App app(L"playlift");
  const Window turbo = OpenServices(app);
  const Window name = turbo.Find(Text::ServiceName);
  const Window display_name = turbo.Find(Text::ServiceDisplayName);
  const std::pair raised{GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW)};
  EXPECT_EQ(FaceOf(name), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(EdgeOf(name), raised);

  name.Focus();
  name.Press(VK_RIGHT);
  EXPECT_EQ(turbo.Focused().hwnd(), display_name.hwnd());
  display_name.Press(VK_UP);
  EXPECT_EQ(turbo.Focused().hwnd(), name.hwnd());

  name.Hover();
  EXPECT_EQ(EdgeOf(name), raised);
  const RECT box = name.Bounds();
  const LPARAM middle = MAKELPARAM((box.right - box.left) / 2, (box.bottom - box.top) / 2);
  PostMessageW(name.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  const std::pair sunken{GetSysColor(COLOR_GRAYTEXT), RGB(255, 255, 255)};
  support::WaitUntil([&] { return EdgeOf(name) == sunken; }, "the pressed title looks sunken");
  PostMessageW(name.hwnd(), WM_LBUTTONUP, 0, middle);
  turbo.WaitGone();
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
}

TEST_F(Turbo, ServicesComeBackAfterTheProgramWasKilled) {
  App killed(L"playlift");
  PostMessageW(OpenServices(killed).Find(Text::Start).hwnd(), BM_CLICK, 0, 0);
  WaitForState(L"AutoUp", SERVICE_STOPPED);
  killed.Kill();

  NormalMode(App(L"playlift"));
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
}

TEST_F(Turbo, ARecordThatCannotBeWrittenStopsNothing) {
  support::Must(win::CreateFolders(kRecord));
  const App app(L"playlift");
  OpenServices(app).Find(Text::Start).Click();
  EXPECT_TRUE(app.AnswerMessage().starts_with(L"The present state of the services could not be"));
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
  EXPECT_EQ(kTurboMode.Read(), L"Off");
}

}  // namespace
}  // namespace booster
