// Every answer to a change in each Run key, through the real program.
#include "tests/apps/monitor/monitor_fixture.h"

namespace monitor {
namespace {

using common::Text;
using support::WaitUntil;
using support::Window;

// Each test runs once per Run key, which it gets from GetParam, against a copy of the program that
// the base fixture sets up anew.
class RunKeyAlertTest : public RunningMonitorTest, public testing::WithParamInterface<Place> {};

TEST_P(RunKeyAlertTest, AllowBlockAndRemember) {
  const Place place = GetParam();
  const std::wstring root = place == Place::kUserKey ? L"HKCU" : L"HKLM";
  // Fields in the list files are separated by commas, so the comma in the arguments checks that a
  // command stays whole, quotes included: HKCU,Tool,"C:\Tools\tool.exe" /a,b.
  const std::wstring command = LR"("C:\Tools\tool.exe" /a,b)";
  const support::App app = Start();

  Plant(place, L"Tool", command);
  Window alert = app.WaitWindowWith(Text::AddedToStartupQuestion);
  EXPECT_TRUE(alert.Has(LR"(C:\Tools\tool.exe)"));
  EXPECT_TRUE(alert.Has(root + LR"(\SOFTWARE\Microsoft\Windows\CurrentVersion\Run)"));
  Answer(alert, Text::AllowAddition);
  EXPECT_EQ(Baseline(), Names{root + L",Tool," + command});

  Unplant(place, L"Tool");
  alert = app.WaitWindowWith(Text::RemovedFromStartupQuestion);
  EXPECT_FALSE(alert.Has(Text::RememberMyAnswer));
  if (place == Place::kUserKey) Photograph(alert, L"monitor-alert-removed");
  Answer(alert, Text::BlockThisChange);
  // Blocking a removal puts the value back, so it is there to be removed again for the other
  // answer.
  EXPECT_EQ(Value(place, L"Tool"), command);

  Unplant(place, L"Tool");
  Answer(app.WaitWindowWith(Text::RemovedFromStartupQuestion), Text::AllowRemoval);
  EXPECT_EQ(Baseline(), Names{});

  Plant(place, L"Tool", command);
  Answer(app.WaitWindowWith(Text::AddedToStartupQuestion), Text::BlockThisChange);
  EXPECT_EQ(Value(place, L"Tool"), kAbsent);
  // A block without the remember box leaves the list empty, so planting the same value below asks
  // again.
  EXPECT_EQ(BlockList(), Names{});

  Plant(place, L"Tool", command);
  alert = app.WaitWindowWith(Text::AddedToStartupQuestion);
  alert.Find(Text::RememberMyAnswer).SetChecked(true);
  Answer(alert, Text::BlockThisChange);
  EXPECT_EQ(BlockList(), Names{root + L",Tool," + command});

  Plant(place, L"Tool", command);
  // The deletion has to be awaited first: straight after planting, no window would be open yet
  // even if an alert were coming.
  WaitUntil([&] { return Value(place, L"Tool") == kAbsent; }, "the blocked value is deleted");
  EXPECT_TRUE(app.Windows().empty());
}

INSTANTIATE_TEST_SUITE_P(EachKey, RunKeyAlertTest, testing::ValuesIn(kRunKeys));

}  // namespace
}  // namespace monitor
