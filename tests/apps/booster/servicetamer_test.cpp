/*
 * Drives servicetamer through manual and gaming tune-ups, snapshots and user profiles, and
 * compares the sample services with their installed state after each. The fixture resets the state
 * and installs the services, and its helpers find each window by a caption that it holds. A
 * tune-up saves a snapshot before it changes a service, so the tests can undo it, kill the program
 * halfway, or block the snapshot and expect no change.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "apps/booster/helpers/fixtures.h"
#include "apps/booster/services/tune_up.h"
#include "common/settings.h"
#include "support/driver.h"
#include "support/seams.h"
#include "win/regional.h"

namespace booster {
namespace {

using common::Text;
using support::App;
using support::Window;

class Tamer : public testing::Test {
 protected:
  Tamer() { ResetBooster(); }

  static Window MainOf(const App& app) { return app.WaitWindowWith(Text::RescueCenter); }

  static Window OpenRescue(const App& app, Text button) {
    MainOf(app).Find(button).Click();
    return app.WaitWindowWith(Text::Restore);
  }

  static void Restore(const Window& rescue) {
    rescue.Find(Text::Restore).Click();
    // The window closes once the restore is over, so callers can compare the services straight
    // after this returns.
    rescue.WaitGone();
  }

  const SampleServices services_;
};

TEST_F(Tamer, ASnapshotUndoesAManualTuneUpAndTheProfileRepeatsIt) {
  const App app(L"servicetamer");
  const Window main = MainOf(app);
  ExpectWindowSize(main, 13020, 9465);
  main.Screenshot(L"servicetamer-main");
  main.Find(Text::ManualTuneUp).Click();
  main.Edit().Type(L"Work");
  main.Screenshot(L"servicetamer-name");
  main.Find(Text::Ok).Click();

  const Window tune_up = app.WaitWindowWith(L"Check All");
  const Window bluetooth = tune_up.Find(L"I use Bluetooth devices");
  tune_up.Find(L"Check All").SetChecked(true);
  EXPECT_TRUE(bluetooth.IsChecked());
  tune_up.Screenshot(L"servicetamer-questions");
  // Clearing Check All first leaves the Bluetooth answer as the one ticked by hand when the
  // profile is saved.
  tune_up.Find(L"Check All").SetChecked(false);
  bluetooth.SetChecked(true);
  tune_up.Find(L"Save && Apply").Click();
  // The list that takes the focus shows it on its first row.
  EXPECT_EQ(tune_up.Focused().hwnd(), tune_up.ListView().hwnd());
  // A start of -1 makes the search begin before the first row, so the result 0 means that row 0
  // has the focus.
  EXPECT_EQ(tune_up.ListView().Send(LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), 0);
  // With this cleared the tune-up changes the start types too, which the check of AutoUp for
  // SERVICE_DEMAND_START relies on.
  tune_up.Find(L"Until restart").SetChecked(false);
  tune_up.Screenshot(L"servicetamer-list");
  tune_up.Find(Text::Start).Click();
  tune_up.WaitGone();
  EXPECT_TRUE(services_.AllStopped());
  // This copy is the reference for the restore without a choice and, with one entry changed, for
  // the profile.
  auto tuned = services_.Now();
  EXPECT_EQ(tuned[L"AutoUp"].first, DWORD{SERVICE_DEMAND_START});

  Restore(OpenRescue(app, Text::RescueCenter));
  EXPECT_EQ(services_.Now(), tuned) << "no snapshot was chosen";

  support::PlantFile(L"C:\\Suite\\Before.bac", "AutoUp**wa**0**wa**0\r\n");
  // OK leaves the rescue window without restoring, and the next opening must list the planted
  // snapshot.
  OpenRescue(app, Text::RescueCenter).Find(Text::Ok).Click();
  const Window rescue = OpenRescue(app, Text::RescueCenter);
  ASSERT_EQ(rescue.ListView().Column(), (support::Row{L"Before", L"Default Snapshot"}));
  rescue.ListView().SelectRow(0);
  // Down moves from Before to Default Snapshot, the one that the tune-up made; restoring it must
  // give back the installed state.
  rescue.ListView().Press(VK_DOWN);
  rescue.Screenshot(L"servicetamer-rescue");
  Restore(rescue);
  EXPECT_EQ(services_.Now(), services_.AsInstalled());

  const Window profiles = OpenRescue(app, Text::UserProfiles);
  profiles.ListBox().Select(L"Work.ubac");
  profiles.Screenshot(L"servicetamer-profiles");
  Restore(profiles);
  // The profile gives the same result as the manual tune-up except for this service, which ends up
  // automatic and running.
  tuned[L"DisabledDown"] = {SERVICE_AUTO_START, SERVICE_RUNNING};
  EXPECT_EQ(services_.Now(), tuned);
}

// Both windows keep their size under a taller title bar too; the client takes what the frame
// leaves, and the bottom row goes along with it.
TEST_F(Tamer, KeepsItsSizeWhateverTheFrame) {
  // Declared before App, so the caption is in place when the program creates its windows and is
  // put back after App has gone.
  const TallerCaption taller;
  const App app(L"servicetamer");
  const Window main = MainOf(app);
  ExpectSizedUnderATallerCaption(main, 13020, 9465);
  RECT client;
  main.Screenshot(L"servicetamer-main-taller-caption");

  main.Find(Text::GamingTurboMode).Click();
  const Window tune_up = app.WaitWindowWith(L"Permanently");
  ExpectWindowSize(tune_up, 13065, 10455);
  GetClientRect(tune_up.hwnd(), &client);
  // A client rectangle starts at zero, so its bottom is the client's height.
  EXPECT_EQ(client.bottom, TallerCaption::ClientHeight(10455));
}

TEST_F(Tamer, TheSnapshotOutlastsAKill) {
  App killed(L"servicetamer");
  MainOf(killed).Find(Text::GamingTurboMode).Click();
  const Window tune_up = killed.WaitWindowWith(L"Permanently");
  tune_up.Find(L"Until restart").SetChecked(false);
  tune_up.Find(Text::Start).Click();
  // The kill must come after the first change, when the snapshot already has to be on disk; killed
  // earlier, the program would leave nothing to restore.
  WaitForState(L"AutoUp", SERVICE_STOPPED);
  killed.Kill();

  const App app(L"servicetamer");
  const Window rescue = OpenRescue(app, Text::RescueCenter);
  rescue.ListView().Select(L"Default Snapshot");
  // The program goes on without its main window until the other one has closed.
  MainOf(app).Close();
  rescue.Find(Text::Restore).Click();
  // The exit follows the closing of the rescue window, so the services are compared after the
  // restore has ended.
  app.WaitExit();
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
}

// The window has no way back but its OK, which closes it; Esc does the same.
TEST_F(Tamer, EscClosesTheTuneUpWindowAsItsOkDoes) {
  const App app(L"servicetamer", {L"opt"});
  const Window main = MainOf(app);
  const std::tuple<Text, support::Caption, const wchar_t*> openings[] = {
      {Text::GamingTurboMode, L"Permanently", L"servicetamer-list-by-key"},
      {Text::RescueCenter, Text::Restore, L"servicetamer-rescue-by-key"}};
  for (const auto& [button, mark, shot] : openings) {
    main.Find(button).Press(VK_RETURN);
    const Window tune_up = app.WaitWindowWith(mark);
    tune_up.Screenshot(shot);
    tune_up.Press(VK_ESCAPE);
    tune_up.WaitGone();
  }
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
  EXPECT_TRUE(main.IsVisible());
}

TEST_F(Tamer, RefusesBadNamesAndATuneUpWithoutASnapshot) {
  support::PlantFile(L"C:\\Suite\\Taken.ubac", "");
  const support::Seams seams;
  const App app(L"servicetamer");
  const Window main = MainOf(app);
  main.Find(Text::ManualTuneUp).Click();
  // Each refusal must leave the name box open, because the next round types into it. IDNO declines
  // the name that the planted Taken.ubac already holds, and Cancel then ends the entry.
  const std::tuple<const wchar_t*, int, const wchar_t*> names[] = {
      {L"", IDOK, L"Please, enter the profile name."},
      {L"..\\x", IDOK, L"A profile name cannot"},
      {L"Taken", IDNO, L"The profile with the same name"}};
  for (const auto& [name, answer, message] : names) {
    main.Edit().Type(name);
    main.Edit().Press(VK_RETURN);
    EXPECT_TRUE(app.AnswerMessage(answer).starts_with(message)) << name;
  }
  main.Find(Text::Cancel).Click();

  // Folders take every name that the snapshot could get in the next minutes.
  const SYSTEMTIME noon{2014, 3, 0, 15, 12};
  // The time starts at 12:00:00 on 15 March 2014 and moves by one second until the minute is 3,
  // which makes 180 folders, up to 12:02:59. A file cannot be created under a name that a folder
  // holds.
  for (SYSTEMTIME time = noon; time.wMinute < 3; time = win::AddSeconds(time, 1)) {
    support::Must(win::CreateFolders(L"C:\\Suite\\" + SnapshotFileName(L"Default Snapshot", time)));
  }
  main.Find(Text::GamingTurboMode).Click();
  const Window tune_up = app.WaitWindowWith(L"Permanently");
  // The clock is set to 12:00:02 before Start, so the snapshot's name falls among the taken ones
  // and 177 later seconds are blocked as well.
  seams.SetClock(win::AddSeconds(noon, 2));
  tune_up.Find(Text::Start).Click();
  EXPECT_TRUE(app.AnswerMessage().starts_with(L"The present state of the services could not be"));
  // A snapshot that cannot be saved must stop the tune-up before it touches a service.
  EXPECT_EQ(services_.Now(), services_.AsInstalled());
  EXPECT_EQ(
      common::SettingsStore::ReadValue(L"Quorvanex", L"PC Vorlen 2014", L"servicetamerFirstRun"),
      L"");
}

}  // namespace
}  // namespace booster
