#include "apps/registry-cleaner/engine/schedule.h"
#include "apps/registry-cleaner/engine/settings.h"
#include "common/one_click.h"
#include "program_fixture.h"
#include "support/registry.h"
#include "ui/tray_icon.h"
#include "win/regional.h"

namespace registry_cleaner {
namespace {

namespace one_click = common::one_click;
using one_click::kRegistry;
using support::Names;

constexpr wchar_t kRunEntry[] = L"Quorvanex - Registry Vorlen 2009";

class HivemendTest : public ProgramTest {
 protected:
  static void WaitDone() {
    WaitUntil([] { return kRegistry.IsDone(); }, "the scan is done");
  }
  static void WaitScanning() {
    WaitUntil([] { return win::Contains(one_click::kRegistryCurrent.Read(), L"Slow"); },
              "the scan is under way");
  }

  // The main window is hidden, and so are these buttons on it.
  static void PressHidden(Text caption) {
    const HWND main = FindWindowW(nullptr, kHivemend.application_name);
    const HWND button = FindWindowExW(main, nullptr, nullptr, TextOf(caption).c_str());
    ASSERT_TRUE(main && button && !IsWindowVisible(main));
    PostMessageW(button, BM_CLICK, 0, 0);
  }

  using Counts = std::pair<uint64_t, uint64_t>;
  static std::optional<Counts> RemovedAndLeft() {
    const std::optional<one_click::FixOutcome> outcome = kRegistry.ReadOutcome();
    if (!outcome) return std::nullopt;
    EXPECT_EQ(outcome->bytes_removed, 0u);
    return Counts{outcome->removed, outcome->left};
  }

  static Window OpenTrayMenu(const App& app) {
    PostMessageW(FindWindowW(nullptr, ui::kTrayWindowCaption), ui::kTrayMessage, 1, WM_RBUTTONUP);
    return app.WaitWindowWith(Text::ShowMainWindow);
  }
};

TEST_F(HivemendTest, ScansUnseenShowsHidesAndFixes) {
  const std::vector<Planted> dead = OneDeadEntryOfEachCategory();
  Plant(dead);
  kRegistry.command.Write(L"Exit");
  const App app(L"hivemend", {L"/F", L"/Auto"});
  WaitDone();
  EXPECT_EQ(one_click::kRegistryCount.Read(), L"15");
  EXPECT_EQ(one_click::ReadRegistryPercent(), 100);
  EXPECT_TRUE(app.Windows().empty());
  EXPECT_EQ(CountThere(dead), dead.size());
  EXPECT_EQ(Stored(UserWindows(L"Run"), kRunEntry), L"(none)");
  EXPECT_EQ(App(L"hivemend").WaitExit(), 0u);

  kRegistry.SendShow();
  const Window scan = app.WaitWindow();
  BYTE alpha = 0;
  GetLayeredWindowAttributes(scan.hwnd(), nullptr, &alpha, nullptr);
  EXPECT_EQ(alpha, 250);
  scan.ListView().SetRowChecked(0, false);
  scan.Screenshot(L"hivemend-results");
  one_click::kWindowState.Write(one_click::kWindowMinimized);
  scan.Close();
  scan.WaitGone();
  WaitUntil([] { return one_click::kWindowState.Is(L"NORM"); }, "the window is handed back");

  kRegistry.SendFix();
  EXPECT_EQ(app.WaitExit(), 2u) << "the unchecked entry is left";
  EXPECT_EQ(RemovedAndLeft(), (Counts{14, 1}));
  EXPECT_TRUE(dead[0].IsThere());
  EXPECT_EQ(CountThere(dead), 1u);
  EXPECT_EQ(LoadBackup(ListBackups(kBackups).at(0).path)->items.size(), 14u);
  EXPECT_EQ(kRegistry.command.Read(), L"");
}

TEST_F(HivemendTest, ExitEndsAScanAndFixWaitsForItsEnd) {
  PlantLongScan();
  {
    const App app(L"hivemend");
    WaitScanning();
    kRegistry.command.Write(L"Exit");
    EXPECT_EQ(app.WaitExit(), 0u);
    EXPECT_FALSE(kRegistry.IsDone());
    EXPECT_TRUE(ListBackups(kBackups).empty());
  }
  one_click::ResetValues();
  const App app(L"hivemend");
  WaitScanning();
  const Planted last{User(L"Last"), L"a", LR"(C:\Gone\a.exe)"};
  Plant(last);
  kRegistry.SendFix();
  const int64_t found = one_click::ReadCount(one_click::kRegistryCount);
  WaitUntil([&] { return one_click::ReadCount(one_click::kRegistryCount) > found + 20; },
            "the scan goes on");
  EXPECT_TRUE(kRegistry.IsFixUnread());
  EndLongScan();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(last.IsThere());
}

TEST_F(HivemendTest, SaysWhatItCouldNotFixAndEndsAsPartlyFixed) {
  const Planted locked{User(L"Locked"), L"Dead", LR"(C:\Gone\locked.exe)"};
  const Planted revived{User(L"Revived"), L"Tool", LR"(C:\Revived\tool.exe)"};
  const Planted dead{User(L"Gone Software"), L"Tool", LR"(C:\Gone\tool.exe)"};
  Plant({locked, revived, dead});
  const App app(L"hivemend");
  WaitDone();
  EXPECT_EQ(one_click::kRegistryCount.Read(), L"3");
  const support::DeniedKey denied(locked.key);
  MakeFile(LR"(C:\Revived\tool.exe)");
  kRegistry.SendFix();
  EXPECT_EQ(app.WaitExit(), 2u);
  EXPECT_EQ(RemovedAndLeft(), (Counts{1, 2}));
  EXPECT_TRUE(locked.IsThere());
  EXPECT_TRUE(revived.IsThere());
  EXPECT_FALSE(dead.IsThere());
}

TEST_F(HivemendTest, OnlyTheScheduledScanRepairsAndShutsDown) {
  const Planted dead{UserWindows(L"Run"), L"Dead", LR"(C:\Gone\a.exe)"};
  Plant(dead);
  const SYSTEMTIME noon{2026, 12, 1, 7, 12, 0, 0, 0};
  seams_.SetClock(win::AddSeconds(noon, -3600));
  SaveScanSchedule(kHivemend, {.scan_type = ScanType::kFull,
                               .enabled = true,
                               .auto_repair = true,
                               .auto_turn_off = true,
                               .daily = {.on = true, .time = win::DateTimeText(noon)}});
  const App app(L"hivemend");
  WaitDone();
  kRegistry.SendShow();
  app.WaitWindowWith(Text::SelectAll);
  EXPECT_TRUE(dead.IsThere());

  seams_.SetClock(noon);
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(dead.IsThere());
  EXPECT_EQ(seams_.SessionEnds(), Names{L"shut down"});
  EXPECT_EQ(LoadScanSchedule(kHivemend).daily.last_day, L"20261207");
}

TEST_F(HivemendTest, SettingsPageKeepsTheRunEntryAndItsRepairIsObeyed) {
  const Planted dead{UserWindows(L"Run"), L"Dead", LR"(C:\Gone\a.exe)"};
  Plant({dead, {UserWindows(L"Run"), kRunEntry, L"another command"}});
  {
    const App app(L"hivemend");
    WaitDone();
    PressHidden(Text::Settings);
    const Window page = app.WaitWindow(Text::Settings);
    // Boxes and frames at their places in the frame that holds them, in twips.
    const struct {
      support::Caption caption;
      POINT at;
    } places[] = {
        {Text::RunAtStartup, {120 + 120, 120 + 240}},
        {Text::AutoStartMonitoring, {120 + 120, 120 + 600}},
        {Text::AddTrayIconOnLoading, {120 + 120, 1440 + 240}},
        {Text::SendToTray, {120 + 360 + 120, 1440 + 1080 + 240}},
        {Text::EndTheApplication, {120 + 360 + 120, 1440 + 1080 + 600}},
        {Text::ShutDownAfterRepair, {120 + 120, 3960 + 1320}},
    };
    for (const auto& [caption, at] : places) {
      const RECT box = InClient(page, page.Find(caption));
      EXPECT_EQ(box.left, at.x / 15) << win::ToUtf8(caption.text);
      EXPECT_EQ(box.top, at.y / 15) << win::ToUtf8(caption.text);
    }
    EXPECT_FALSE(page.Find(Text::RunAtStartup).IsChecked());
    EXPECT_FALSE(page.Find(Text::ShutDownAfterRepair).IsEnabled());
    page.Find(Text::ResetDefaults).Click();
    page.Find(Text::RepairAfterScan).SetChecked(true);
    page.Find(Text::EndTheApplication).Click();
    page.Screenshot(L"hivemend-settings");
    page.Find(Text::Ok).Click();
    page.WaitGone();
    EXPECT_EQ(Stored(UserWindows(L"Run"), kRunEntry), LR"("C:\Suite\hivemend.exe"/T)");
    PressHidden(Text::CloseButton);
    EXPECT_EQ(app.WaitExit(), 0u);
  }
  EXPECT_EQ(App(L"hivemend").WaitExit(), 0u);
  EXPECT_FALSE(dead.IsThere());
  EXPECT_NE(Stored(UserWindows(L"Run"), kRunEntry), L"(none)");
  EXPECT_TRUE(seams_.SessionEnds().empty());
}

TEST_F(HivemendTest, MinimizeButtonMinimizesUnlessTheTrayIsChosen) {
  const App app(L"hivemend");
  WaitDone();
  PressHidden(Text::Minimize);
  const HWND main = FindWindowW(nullptr, kHivemend.application_name);
  WaitUntil([main] { return IsIconic(main) != FALSE; }, "the main window is minimised");
}

TEST_F(HivemendTest, SchedulePageKeepsTheOtherKindsWhenTheFixedDateIsPast) {
  const std::wstring past = win::DateTimeText({2020, 3, 2, 17, 4, 30, 0, 0});
  seams_.SetClock({2026, 12, 1, 7, 12, 0, 0, 0});
  SaveScanSchedule(kHivemend, {.scan_type = ScanType::kCustom,
                               .fixed = {.day = past, .time = L"no time"},
                               .weekly = {.on = true, .day = past, .time = past}});
  const App app(L"hivemend");
  WaitDone();
  PressHidden(Text::ScheduleScan);
  const Window page = app.WaitWindow(Text::ScheduleScan);
  EXPECT_FALSE(page.Find(Text::RegistryWeeklyScanAt).IsEnabled());
  page.Find(L"Enable Scan Schedule").SetChecked(true);
  page.Find(Text::MonthlyScanAt).SetChecked(true);
  page.Screenshot(L"hivemend-schedule");
  page.Find(Text::Ok).Click();
  page.WaitGone();

  const Schedule schedule = LoadScanSchedule(kHivemend);
  EXPECT_TRUE(schedule.enabled && schedule.weekly.on && schedule.monthly.on && !schedule.daily.on);
  EXPECT_EQ(schedule.scan_type, ScanType::kCustom);
  EXPECT_EQ(schedule.weekly.day, past);
  EXPECT_TRUE(schedule.fixed.day.starts_with(L"12/7/2026"));
}

TEST_F(HivemendTest, LanguagePageStoresOnlyAFileThatLoaded) {
  MakeFile(LR"(C:\Suite\Lang\Broken.lng)", "0   not the banner\r\n");
  const App app(L"hivemend");
  WaitDone();
  for (const bool loads : {false, true}) {
    PressHidden(Text::Language);
    const Window page = app.WaitWindow(Text::SelectYourLanguage);
    page.ListView().Select(loads ? L"English" : L"Broken");
    if (!loads) {
      EXPECT_EQ(app.AnswerMessage(), TextOf(Text::LanguageLoadFailed));
    }
    page.Screenshot(L"hivemend-language");
    page.Find(Text::SaveLanguageAsDefault).Click();
    page.WaitGone();
    EXPECT_EQ(common::StoredLanguage(common::LanguagePlace::kSettings),
              loads ? L"English.lng" : L"");
  }
}

TEST_F(HivemendTest, TrayMenuOpensTheAboutBoxAndExits) {
  PlantLongScan();
  const App app(L"hivemend");
  WaitScanning();
  kRegistry.SendShow();
  const Window scan = app.WaitWindow();
  // The left panel of this build has no animations and no lines.
  for (const SIZE size : {kLensSize, kSpinnerSize, kShimmerSize}) {
    EXPECT_TRUE(ShownOfSize(scan, size).empty()) << size.cx;
  }
  EXPECT_EQ(ShownOfSize(scan, kBarSize).size(), 2u);
  for (const int rule : {1980, 3420, 4500, 6300}) {
    EXPECT_FALSE(ShowsPanelRule(scan, (kScanPanelTop + rule) / 15)) << rule;
  }
  scan.Screenshot(L"hivemend-scanning");
  scan.Find(L"Play Game").Click();
  const Window games = app.WaitWindow(L"Play Game.....");
  games.Find(L"Blocks").Click();
  games.Screenshot(L"hivemend-games");
  games.Close();
  EndLongScan();
  WaitDone();

  SetCursorPos(5, 5);
  Window menu = OpenTrayMenu(app);
  EXPECT_TRUE(menu.Bounds().left >= 0 && menu.Bounds().top >= 0);
  menu.Find(Text::TrayAbout).Hover();
  menu.Screenshot(L"hivemend-tray-menu");
  menu.Find(Text::TrayAbout).Click();
  const Window about = app.WaitWindowWith(L"Build: 200092013");
  about.Screenshot(L"hivemend-about");
  // The title and, just under it, its shadow.
  const RECT title = InClient(about, about.Find(L"PC Vorlen Registry Cleaner", 0));
  const RECT shadow = InClient(about, about.Find(L"PC Vorlen Registry Cleaner", 1));
  EXPECT_EQ(shadow.left, title.left);
  EXPECT_EQ(shadow.top, title.top + 2);
  about.FindContaining(L"@").Click();
  WaitUntil([&] { return seams_.Launched(L"mailto:"); }, "a mail is begun");
  about.Find(L"X").Click();
  about.WaitGone();

  SetCursorPos(900, 900);
  menu = OpenTrayMenu(app);
  menu.Press(VK_UP);
  menu.Press(VK_RETURN);
  EXPECT_EQ(app.WaitExit(), 0u);
}

}  // namespace
}  // namespace registry_cleaner
