#include "apps/registry-cleaner/engine/settings.h"

#include "apps/registry-cleaner/engine/date_text.h"
#include "apps/registry-cleaner/engine/schedule.h"
#include "apps/registry-cleaner/engine/startup_snapshot.h"
#include "apps/registry-cleaner/engine/switches.h"
#include "planting.h"
#include "win/regional.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

class SettingsTest : public PlantingTest {
 protected:
  void SetUp() override { win::DeleteRegTree(User(L"Quorvanex")).Ignore(); }

  static win::KeyPath Own(const std::wstring& name) {
    return User(L"Quorvanex\\hivescrub\\" + name);
  }
};

// December 2026, in which the 7th is a Monday.
SYSTEMTIME At(WORD day, WORD hour, WORD minute) {
  return win::AddSeconds({2026, 12, 0, day, hour, minute, 30, 0}, 0);
}

TEST_F(SettingsTest, FirstRunStoresDefaultsOnceAndNoRunEntry) {
  SetUpFirstRun(kHivemend);
  EXPECT_EQ(LoadMainSettings(kHivemend), kDefaultMainSettings);
  EXPECT_EQ(win::Key::Open(Own(L"Custom Scan Settings"))->Values().size(), 18u);
  EXPECT_FALSE(HasRunEntry());

  ASSERT_TRUE(win::DeleteRegValue(Own(L"Main Settings"), L"AddTray"));
  Plant({Own(L"Main Settings"), L"AutoRepair", L"TRUE"});
  SetUpFirstRun(kHivemend);
  const MainSettings settings = LoadMainSettings(kHivemend);
  EXPECT_TRUE(!settings.add_tray && settings.scan_tray_min && settings.auto_repair);

  SetUpFirstRun(kHivescrub);
  EXPECT_EQ(LoadMainSettings(kHivescrub), MainSettings{});
}

TEST_F(SettingsTest, CustomDeepScanNeedsARoot) {
  CustomScanFlags flags = CustomScanFlags::All();
  SaveCustomScanSettings(kHivemend, flags);
  EXPECT_EQ(LoadCustomScanSettings(kHivemend).categories, flags.categories);
  flags.roots = {};
  SaveCustomScanSettings(kHivemend, flags);
  flags.categories.back() = false;
  EXPECT_EQ(LoadCustomScanSettings(kHivemend).categories, flags.categories);
}

TEST_F(SettingsTest, NoCommandLineReachesTheAutomaticSwitches) {
  EXPECT_EQ(ParseSwitches(L"/custom /f/AUTO /hidesplash"),
            (Switches{.scan_type = ScanType::kFull, .automatic = true, .no_splash = true}));
  EXPECT_EQ(ParseSwitches(SwitchString(kHivescrub, {L"/Q", L"/Auto"})), Switches{});
  EXPECT_EQ(ParseSwitches(SwitchString(kHivemend, {L"/Auto", L"/Shut"})),
            (Switches{.scan_type = ScanType::kQuick, .hide_main = true}));
}

TEST_F(SettingsTest, StatisticsAddUpWithinSixteenBits) {
  ScanStatistics(kHivemend).RecordEnd(30'000);
  ScanStatistics(kHivemend).RecordEnd(12);
  ScanStatistics(kHivemend).RecordEnd(5'000);
  EXPECT_EQ(*win::ReadRegString(Own(L"Scan Statics"), L"Last Detected Errors"), L"5000");
  EXPECT_EQ(*win::ReadRegString(Own(L"Scan Statics"), L"Total Detected Errors"), L"30012");
  EXPECT_EQ(ScanStatistics(kHivescrub).total_errors(), 0);
  EXPECT_EQ(LastScanText(At(7, 0, 4)), L"07/12/2026 12:04 AM");
  EXPECT_EQ(LastScanText(At(7, 15, 4)), L"07/12/2026 03:04 PM");
}

TEST_F(SettingsTest, EachKindOfScheduleFallsDueOnceAtItsMoment) {
  const std::wstring monday_five = win::DateTimeText(At(7, 17, 0));
  const struct {
    Schedule::Kind Schedule::*kind;
    bool any_time;
    SYSTEMTIME not_due;
    SYSTEMTIME due;
  } cases[] = {
      {&Schedule::fixed, false, At(14, 17, 0), At(7, 17, 0)},
      {&Schedule::daily, false, At(9, 17, 1), At(9, 17, 0)},
      {&Schedule::weekly, false, At(15, 17, 0), At(14, 17, 0)},
      {&Schedule::weekly, true, At(15, 8, 10), At(21, 8, 10)},
      {&Schedule::monthly, true, At(14, 17, 0), At(7, 0, 0)},
  };
  for (const auto& test : cases) {
    SetUp();
    Schedule schedule;
    schedule.enabled = true;
    schedule.*test.kind = {true, test.any_time, monday_five, monday_five};
    SaveScanSchedule(kHivemend, schedule);
    schedule = LoadScanSchedule(kHivemend);
    EXPECT_EQ(TakeDueScans(kHivemend, schedule, test.not_due), 0);
    EXPECT_EQ(TakeDueScans(kHivemend, schedule, test.due), 1);
    EXPECT_EQ(TakeDueScans(kHivemend, schedule, test.due), 0);
    schedule = LoadScanSchedule(kHivemend);
    EXPECT_EQ(TakeDueScans(kHivemend, schedule, test.due), 0);
  }
}

TEST_F(SettingsTest, SnapshotRecordsEveryStartupValueOnce) {
  const std::wstring file = L"C:\\snapshot.dat";
  Plant({{UserWindows(L"Run"), L"A", std::wstring(5000, L'x')},
         {UserWindows(L"Run"), win::RegValue::Dword(L"B", 0xFFFFFFFF)}});
  ASSERT_TRUE(SnapshotStartupEntries(file));
  Plant({UserWindows(L"Run"), L"Later", L"x"});
  ASSERT_TRUE(SnapshotStartupEntries(file));
  const std::wstring text = *win::ReadFileText(file);
  EXPECT_TRUE(win::Contains(text,
                            L"HKEY_CURRENT_USER<^*.*^>Software\\Microsoft\\Windows\\"
                            L"CurrentVersion\\Run<^*.*^>B<^*.*^>0xFFFFFFFF(-1)\r\n"));
  EXPECT_FALSE(win::Contains(text, L"Later"));
}

}  // namespace
}  // namespace registry_cleaner
