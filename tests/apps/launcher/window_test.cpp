#include "fixture.h"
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
