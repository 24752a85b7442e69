// A program of its own, since it waits a minute for the alert to give up.
#include "tests/apps/monitor/monitor_fixture.h"

namespace monitor {
namespace {

using common::Text;
using support::WaitUntil;
using support::Window;

TEST_F(RunningMonitorTest, AnIgnoredAlertFadesClosesAndComesBack) {
  const support::App app = Start();
  Plant(Place::kUserKey, L"Tool", L"tool.exe");
  const Window alert = app.WaitWindowWith(Text::AddedToStartupQuestion);
  WaitUntil(
      [&] {
        BYTE alpha = 255;
        GetLayeredWindowAttributes(alert.hwnd(), nullptr, &alpha, nullptr);
        return alpha < 240;
      },
      "the alert fades");
  WaitUntil([&] { return !alert.IsVisible(); }, "the alert closes", 4 * support::kPatienceMs);
  app.WaitWindowWith(Text::AddedToStartupQuestion);
  EXPECT_EQ(Baseline(), Names{});
  EXPECT_EQ(Value(Place::kUserKey, L"Tool"), L"tool.exe");
}

}  // namespace
}  // namespace monitor
