#include <vector>

#include "fixture.h"
#include "win/handle.h"
#include "win/path.h"

namespace launcher {
namespace {

struct Row {
  Text title;
  std::wstring program;
  std::string argument = "";
};

const std::pair<Text, std::vector<Row>> kTabs[] = {
    {Text::TabSystemCleaner,
     {{Text::JunkwipeTitle, L"junkwipe.exe"},
      {Text::HivescrubTitle, L"hivescrub.exe", "/Q"},
      {Text::TracewipeTitle, L"tracewipe.exe"},
      {Text::TwinseekerTitle, L"twinseeker.exe"},
      {Text::LinkmenderTitle, L"linkmender.exe"},
      {Text::AppevictTitle, L"appevict.exe"}}},
    {Text::TabPerformance,
     {{Text::BootwardenTitle, L"bootwarden.exe"},
      {Text::ServicetamerTitle, L"servicetamer.exe", "opt"},
      {Text::TasklensTitle, L"tasklens.exe"},
      {Text::NetliftTitle, L"netlift.exe"},
      {Text::PlayliftTitle, L"playlift.exe"},
      {Text::SystemInformation, L"sysprobe.exe"}}},
    {Text::TabTweaks,
     {{Text::LookknobsTitle, L"lookknobs.exe"},
      {Text::LockknobsTitle, L"lockknobs.exe"},
      {Text::OsknobsTitle, L"osknobs.exe"},
      {Text::DrivefenceTitle, L"drivefence.exe"},
      {Text::AppbarrierTitle, L"appbarrier.exe"},
      {Text::ExtmapperTitle, L"extmapper.exe"}}},
    {Text::TabUtilities,
     {{Text::TracewipeTitle, L"tracewipe.exe"},
      {Text::FilecloakTitle, L"filecloak.exe"},
      {Text::FilegrinderTitle, L"filegrinder.exe"},
      {Text::PowertimerTitle, L"powertimer.exe"}}},
};

// The upper half of a control's pixels on the screen, which a tooltip under the pointer leaves
// alone.
std::vector<COLORREF> UpperLookOf(const Window& control) {
  const RECT box = control.Bounds();
  const int width = box.right - box.left, height = (box.bottom - box.top) / 2 - 2;
  BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                .biWidth = width,
                                .biHeight = -height,
                                .biPlanes = 1,
                                .biBitCount = 32}};
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HDC copy = CreateCompatibleDC(screen);
  const HBITMAP pixels = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(copy, pixels);
  BitBlt(copy, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  const auto* first = static_cast<const COLORREF*>(bits);
  std::vector<COLORREF> look(first, first + width * height);
  SelectObject(copy, old);
  DeleteObject(pixels);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return look;
}

TEST_F(LauncherTest, EveryRowStartsItsProgramWithItsArgument) {
  const Window window = Open();
  for (const auto& [tab, rows] : kTabs) {
    // The labels, not the keyboard's controls of the same captions.
    window.Find(tab, 1).Click();
    // The side bar has a button of the booster's caption too.
    const Window panel = window.Find(L"tools");
    for (const Row& row : rows) {
      if (!folder_.Has(row.program)) Provide(row.program);
      panel.Find(row.title, 1).Click();
      EXPECT_EQ(ArgumentsOf(row.program), row.argument) << win::ToUtf8(row.program);
    }
    window.Screenshot(L"launcher-" + TextOf(tab));
  }
  EXPECT_EQ(kShowStartupManager.Read(), L"yes");
  window.Find(Text::FilecloakDescription).Click();
  EXPECT_EQ(ArgumentsOf(L"filecloak.exe"), "");

  EXPECT_FALSE(window.Has(L"summary"));
  window.Find(Text::TabDashboard, 1).Click();
  EXPECT_TRUE(window.Has(L"summary"));
  EXPECT_FALSE(window.Has(Text::FilecloakTitle));
}

TEST_F(LauncherTest, ThePictureButtonsStartTheirPrograms) {
  kCheckForUpdates.Write(L"0");
  const Window window = Open();
  window.Find(L"turbo caption").Click();
  EXPECT_FALSE(app_->HasMessage()) << "a missing program shows nothing";

  for (const wchar_t* program :
       {L"quickaudit.exe", L"playlift.exe", L"peakmode.exe", L"update.exe", L"sysprobe.exe"}) {
    Provide(program);
  }
  const struct {
    support::Caption button;
    POINT at;
    std::wstring program;
    std::string argument;
  } kButtons[] = {{L"one-click circle", {212, 150}, L"quickaudit.exe", "tot"},
                  {L"circle caption", {20, 10}, L"quickaudit.exe", "tot"},
                  {L"one-click centre", {60, 60}, L"quickaudit.exe", "tot"},
                  {L"one-click glow", {30, 30}, L"quickaudit.exe", "tot"},
                  {L"one-click caption", {120, 10}, L"quickaudit.exe", "tot"},
                  {L"booster", {50, 50}, L"playlift.exe", ""},
                  {L"booster glow", {20, 60}, L"playlift.exe", "/Q"},
                  {L"turbo caption", {120, 10}, L"peakmode.exe", ""},
                  {L"update icon", {14, 14}, L"update.exe", "check"},
                  {Text::SystemInformation, {60, 8}, L"sysprobe.exe", ""}};
  for (const auto& each : kButtons) {
    SCOPED_TRACE(win::ToUtf8(each.button.text));
    const size_t before = seams_.Launches().size();
    window.Find(each.button).ClickAt(each.at);
    EXPECT_EQ(ArgumentsOf(each.program), each.argument);
    EXPECT_EQ(seams_.Launches().size(), before + 1);
  }

  for (const auto& [stored, after] : {std::pair{L"612", L"612"}, {L"abc", L"603"}}) {
    kUpdateVersion.Write(stored);
    window.Find(Text::Update).Press(VK_RETURN);
    EXPECT_EQ(ArgumentsOf(L"update.exe"), "");
    EXPECT_EQ(kUpdateVersion.Read(), after);
  }
}

TEST_F(LauncherTest, TheKeyboardReachesTheButtonsBeyondTheEdge) {
  const Window window = Open();
  window.Find(Text::TabPerformance).Press(VK_RETURN);
  EXPECT_TRUE(window.Has(Text::NetliftTitle));
  window.Press(VK_TAB);
  window.Press(VK_SPACE);
  EXPECT_TRUE(window.Has(Text::DrivefenceTitle));
  EXPECT_FALSE(window.Has(Text::NetliftTitle));

  // Each shows its focus on what stands for it on the window.
  for (const auto& [key, index] :
       {std::pair{Text::TabTweaks, 0}, {Text::Update, 0}, {Text::Settings, 1}}) {
    window.Find(key, index).Focus();
    support::WaitUntil([&] { return window.Has(L"focus outline"); }, "the focus is outlined");
  }
  window.Screenshot(L"launcher-keyboard-settings");

  // Nothing stands for Help, so Tab brings the key itself into view, and takes it away again.
  const Window help = window.Find(Text::Help);
  const auto in_view = [&] {
    RECT client{};
    GetClientRect(window.hwnd(), &client);
    MapWindowPoints(window.hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT overlap{};
    const RECT key = help.Bounds();
    return IntersectRect(&overlap, &client, &key) && EqualRect(&overlap, &key);
  };
  EXPECT_FALSE(in_view());
  window.Find(Text::Settings, 1).Focus();
  window.Press(VK_TAB);
  support::WaitUntil(in_view, "Help comes into view");
  EXPECT_TRUE(window.Has(L"focus outline"));
  window.Screenshot(L"launcher-keyboard-help");
  window.Press(VK_TAB);
  support::WaitUntil([&] { return !in_view(); }, "Help goes back beyond the edge");
  window.Press(VK_TAB, {.shift = true});
  support::WaitUntil(in_view, "Help comes back on Shift+Tab");

  window.Press(VK_RETURN);
  EXPECT_TRUE(seams_.Launched(folder_ / L"Help.chm /NoSplash"));
  EXPECT_FALSE(app_->HasMessage());
}

// Two more keys beyond the edge: one hides the Quick Information strip and the performance and
// utilities panels, one has the shell open the shutdown timer, which changes nothing when missing.
TEST_F(LauncherTest, TheTwoFurtherKeysHidePanelsAndOpenTheShutdownTimer) {
  const Window window = Open();
  const Window hide = window.Find(L"Hide Panels");
  const struct {
    Text tab;
    Text row;  // on the tab's panel; none for the dashboard
    bool stays;
  } kCases[] = {{Text::TabPerformance, Text::NetliftTitle, false},
                {Text::TabUtilities, Text::FilecloakTitle, false},
                {Text::TabSystemCleaner, Text::JunkwipeTitle, true},
                {Text::TabTweaks, Text::LookknobsTitle, true}};
  for (const UINT key : {VK_RETURN, VK_SPACE}) {
    for (const auto& [tab, row, stays] : kCases) {
      SCOPED_TRACE(win::ToUtf8(TextOf(tab)));
      window.Find(tab, 1).Click();
      ASSERT_TRUE(window.Has(row));
      hide.Press(key);
      EXPECT_EQ(window.Has(row), stays);
    }
    window.Find(Text::TabDashboard, 1).Click();
    ASSERT_TRUE(window.Has(L"summary"));
    hide.Press(key);
    EXPECT_FALSE(window.Has(L"summary"));
    EXPECT_FALSE(window.Has(Text::SystemInformation)) << "the strip's button goes with it";
    EXPECT_TRUE(window.Has(L"TotalIS")) << "the rest of the dashboard stays";
    window.Find(Text::TabDashboard, 1).Click();
    EXPECT_TRUE(window.Has(L"summary"));
  }

  // Tab reaches both, after the other keys beyond the edge; each comes into the footer meanwhile.
  const Window timer = window.Find(Text::PowertimerTitle);
  window.Find(Text::Update).Focus();
  window.Press(VK_TAB);
  EXPECT_EQ(window.Focused().hwnd(), hide.hwnd());
  window.Screenshot(L"launcher-keyboard-hide-panels");
  window.Press(VK_TAB);
  EXPECT_EQ(window.Focused().hwnd(), timer.hwnd());
  window.Screenshot(L"launcher-keyboard-shutdown-timer");
  timer.Press(VK_RETURN);
  ASSERT_FALSE(seams_.Launches().empty());
  EXPECT_EQ(seams_.Launches().back(), folder_ / L"powertimer") << "no extension, no argument";
  EXPECT_FALSE(app_->HasMessage()) << "a missing program shows nothing";
  EXPECT_TRUE(window.Has(Text::TabDashboard));

  Provide(L"powertimer.exe");
  timer.Press(VK_SPACE);
  EXPECT_EQ(ArgumentsOf(L"powertimer.exe"), "");
}

// The system's notice of the pointer's leaving may come late; the button's own watch does not wait
// for it, whether the pointer goes to the desktop or to another program's window.
TEST_F(LauncherTest, AButtonsHoverLookGoesSoonAfterThePointerLeavesTheWindow) {
  const Window window = Open();
  // Until then the window's thread is busy now and then asking for the computer's summary.
  support::WaitUntil([&] { return !window.Has(Text::PleaseWaitDots); }, "the ring is full");
  const Window setting = window.Find(Text::Settings);
  const RECT frame = window.Bounds();
  const HWND other = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"STATIC",
                                     L"another program", WS_POPUP | WS_BORDER, frame.left - 160,
                                     frame.top, 150, 150, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(other);
  const win::ScopeExit close([&] { DestroyWindow(other); });
  ShowWindow(other, SW_SHOWNOACTIVATE);
  const POINT desktop{frame.right + 60, frame.top + 60};
  const POINT on_other{frame.left - 85, frame.top + 75};
  // The first hover also brings the window to the front, which changes the button's look.
  setting.Hover();
  SetCursorPos(desktop.x, desktop.y);
  (void)support::Eventually([] { return false; }, 1000);  // Long enough for any leave notice.
  const std::vector<COLORREF> at_rest = UpperLookOf(setting);

  for (const auto& [where, to] :
       {std::pair{"the desktop", desktop}, {"another program", on_other}}) {
    SCOPED_TRACE(where);
    setting.Hover();
    support::WaitUntil([&] { return UpperLookOf(setting) != at_rest; }, "the hover look shows");
    const ULONGLONG left = GetTickCount64();
    SetCursorPos(to.x, to.y);
    support::WaitUntil([&] { return UpperLookOf(setting) == at_rest; }, "the hover look goes");
    // The system's notice comes after 400 ms; a pointer that a program moved may take Wine
    // another 100 ms to see, after the watch's 50.
    EXPECT_LE(GetTickCount64() - left, 200u) << "milliseconds";
  }
}

TEST_F(LauncherTest, TheKeyboardStartsTheRowsAndTheOneClickScan) {
  Provide(L"tracewipe.exe");
  Provide(L"quickaudit.exe");
  const Window window = Open();
  window.Press(VK_TAB);
  window.Screenshot(L"launcher-keyboard-circle");
  window.Press(VK_RETURN);
  EXPECT_EQ(ArgumentsOf(L"quickaudit.exe"), "tot");

  window.Find(Text::TabUtilities).Press(VK_RETURN);
  window.Screenshot(L"launcher-keyboard-tab");
  window.Press(VK_TAB);
  window.Screenshot(L"launcher-keyboard-row");
  window.Press(VK_SPACE);
  EXPECT_EQ(ArgumentsOf(L"tracewipe.exe"), "");
}

TEST_F(LauncherTest, TheDashboardShowsTheTotalsAndTheComputer) {
  kIssuesFixed.Write(L"1274");
  kMegabytesSaved.Write(L"812.5");
  folder_.Write(L"dis.tmv", "1\r\n2\r\n3\r\n4\r\n5\r\nDisplay: 1400 x 1050\r\nColors: 32 bit\r\n");
  Provide(L"screenprobe.exe");
  const Window window = Open();
  EXPECT_EQ(window.Find(L"Lastscan").Text(), TextOf(Text::Never));
  EXPECT_TRUE(window.Has(L"Hi Guest,"));
  EXPECT_EQ(window.Find(L"TotalIS").Text(), L"1274");
  EXPECT_EQ(window.Find(L"totalsiz").Text(), L"812.5 MB");

  support::WaitUntil([&] { return !window.Has(Text::PleaseWaitDots); }, "the ring is full");
  const std::vector<std::wstring> lines = win::Split(window.Find(L"summary").Text(), L"\r\n");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(lines[0].starts_with(L"\u2022 Windows:: "));
  EXPECT_TRUE(win::Contains(lines[2], L"Manufacturer: "));
  EXPECT_TRUE(win::Contains(lines[3], L"Phisical Memory: "));
  EXPECT_EQ(lines[4], L"\u2022 Display: 1400 x 1050         \u2022 Colors: 32 bit");
  EXPECT_FALSE(seams_.Launched(L"screenprobe"));
  window.Screenshot(L"launcher-dashboard");
  window.Find(L"one-click centre").Hover();
  window.Screenshot(L"launcher-dashboard-hover");

  support::App second(folder_ / L"hubdeck.exe");
  EXPECT_EQ(second.WaitExit(), 0u);
  window.Close();
  EXPECT_EQ(app_->WaitExit(), 0u);
}

TEST_F(LauncherTest, TheFirstRunRegistersTheLogOnTaskEvenWhenTheWindowIsClosedAtOnce) {
  kFirstRunDone.Remove();
  for (const wchar_t* program : {L"hivedump.exe", L"bootwarden.exe", L"update.exe",
                                 L"playlift-quiet.exe", L"screenprobe.exe"}) {
    Provide(program);
  }
  const Window window = Open();
  window.Screenshot(L"launcher-starting");
  window.Close();
  app_->WaitExit();
  for (const wchar_t* program : {L"hivedump.exe", L"bootwarden.exe", L"playlift-quiet.exe"}) {
    EXPECT_EQ(ArgumentsOf(program), "tot");
  }
  EXPECT_EQ(ArgumentsOf(L"update.exe"), "");
  EXPECT_EQ(ArgumentsOf(L"screenprobe.exe"), "");
  EXPECT_EQ(kFirstRunDone.Read(), L"1");
  EXPECT_EQ(kScheduleDay.Read(), L"Monday");
  EXPECT_EQ(kScheduleTime.Read(), L"1700");

  const std::wstring definition = win::Environment(L"Temp") + L"\\PCVorlen2014.xml";
  EXPECT_TRUE(support::Content(definition).starts_with("\xFF\xFE<"));
  EXPECT_TRUE(win::Contains(*win::ReadFileText(definition),
                            L"<Command>\"C:\\R&amp;D \u03a9\\bootwarden.exe\"</Command>"));
  const auto registered = [&] { return win::ReadFileText(kTaskFile).value_or({}); };
  support::WaitUntil([&] { return win::Contains(registered(), L"PC Vorlen Run"); },
                     "the task is registered");
}

}  // namespace
}  // namespace launcher
