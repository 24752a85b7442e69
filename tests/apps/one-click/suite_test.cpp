// The one-click scan with its real cleaners.
#include <algorithm>

#include "fixture.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/path.h"
#include "win/remove.h"

namespace quickaudit {
namespace {

constexpr wchar_t kBackups[] = LR"(C:\Suite\RegBackups)";

// Whether `upper` lies above `lower` on the screen.
bool LiesAbove(HWND upper, HWND lower) {
  // Walks the top-level windows from the top of the Z order downwards, so whichever of the two is
  // met first lies higher.
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (window == upper) return true;
    if (window == lower) return false;
  }
  // Neither window was met, for instance because both are gone.
  return false;
}

class SuiteTest : public ProgramTest {
 protected:
  SuiteTest() {
    common::settings::kFirstRunDone.Write(L"1");
    common::settings::kCheckForUpdates.Write(L"0");
    // Only what is planted on the extra drive counts as junk or as a broken shortcut.
    support::PlantFile(LR"(C:\Suite\exp.ini)", "C:\\\r\n");
    support::Must(win::EmptyRecycleBin());
  }

  // Plants seven issues, five files in doomed_ and two registry entries, beside things that a fix
  // must leave alone.
  void PlantEverything() {
    const std::string megabyte(1 << 20, 'x');
    chrome_.Write(LR"(Application\chrome.exe)");
    doomed_ = {support::PlantFile(drive_ / L"work\\draft.tmp", megabyte),
               support::PlantFile(drive_ / L"work\\old\\letter.bak", megabyte),
               support::PlantFile(drive_ / L"setup.log", megabyte),
               support::PlantShortcut(drive_ / L"gone.lnk", LR"(C:\Gone\game.exe)"),
               chrome_.Write(LR"(User Data\Default\Cache\data_1)", megabyte.substr(1 << 19))};
    // Near neighbours of the doomed files: a document in the same folder as a draft, bookmarks in
    // the same profile as the cache, and a shortcut whose target exists.
    kept_ = {support::PlantFile(drive_ / L"work\\letter.doc"),
             chrome_.Write(LR"(User Data\Default\Bookmarks)"),
             support::PlantShortcut(drive_ / L"good.lnk", drive_ / L"work\\letter.doc")};
    // Two, because IsAllFixed() looks for exactly Dead 0000 and Dead 0001.
    PlantDeadEntries(2);
    software_.Write(L"", L"Alive", LR"(C:\Suite\hubdeck.exe)");
  }

  void PlantDeadEntries(int count) {
    for (int i = 0; i < count; ++i) {
      // For i = 7 this writes Dead 0007, pointing at C:\Gone\7.exe.
      software_.Write(L"", win::Format(L"Dead {:04}", i), win::Format(LR"(C:\Gone\{}.exe)", i));
    }
  }

  // Means something only after PlantEverything(): with nothing planted, doomed_ is empty and the
  // answer is true at once.
  bool IsAllFixed() const {
    return std::ranges::none_of(doomed_, win::IsFile) && !software_.Has(L"", L"Dead 0000") &&
           !software_.Has(L"", L"Dead 0001");
  }

  void MergeBackups() const {
    for (const std::wstring& file : backups_.Files()) {
      if (file.ends_with(L".reg")) support::MergeRegFile(backups_ / file);
    }
  }

  support::ExtraDrive drive_;
  support::TempTree backups_{kBackups};
  support::TempTree chrome_{win::Environment(L"LOCALAPPDATA") + LR"(\Google\Chrome)"};
  support::ScratchKey software_{{HKEY_CURRENT_USER, L"Software\\Gone Software"}};
  Names doomed_, kept_;
};

TEST_F(SuiteTest, FromTheLaunchersButtonToTheDashboardsTotals) {
  PlantEverything();
  // Taken before the fix, to compare with the key once the backups are merged back.
  const std::wstring registry_before = software_.Dump();
  // Optional, so that the launcher can be let go while the scan runs and started afresh for the
  // dashboard.
  std::optional<App> launcher(L"hubdeck");
  launcher->WaitWindow(L"PC Vorlen 2014").Find(L"one-click centre").Click();
  // The launcher started this process, not the test, so it is attached to by name.
  const App app = App::Attach(L"quickaudit.exe");
  launcher.reset();
  const Window main = app.WaitWindow(Text::OneClickTitle);
  main.Find(Text::ScanDonePressFixNow);
  // Three files of 1 MB, a cache file of half a megabyte (1048576 - 524288 bytes), a broken
  // shortcut and two registry entries make 7 issues and 3.5 MB.
  main.Find(L"total").WaitText(L"Issues: 7\r\n(3.5 MB )");
  main.Screenshot(L"quickaudit-real-results");
  // Scanning alone must delete nothing.
  EXPECT_TRUE(std::ranges::all_of(doomed_, win::IsFile));

  std::vector<App> cleaners;
  for (const Category category : kCleaned) {
    // The main window is minimised while a cleaner shows its own window and comes back when that
    // closes. Both waits are needed, or the next click could come while it is still minimised.
    RowOf(main, category).Find(Text::RowDetails).Click();
    WaitMinimized(main, true);
    cleaners.push_back(App::Attach(ChannelOf(category).program));
    cleaners.back().WaitWindow().Close();
    WaitMinimized(main, false);
  }

  main.Find(Text::FixNow).Click();
  main.Find(Text::IssuesHaveBeenFixed);
  EXPECT_TRUE(IsAllFixed());
  main.Find(Text::Exit).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(RunningCleaners(), Names{});
  EXPECT_TRUE(std::ranges::all_of(kept_, win::IsFile));
  EXPECT_TRUE(software_.Has(L"", L"Alive"));
  MergeBackups();
  // Equal only if the backups hold both deleted entries, and Alive has come through unchanged.
  EXPECT_EQ(software_.Dump(), registry_before);

  // A fresh launcher has to show the totals that the finished scan left behind.
  const Window dashboard = launcher.emplace(L"hubdeck").WaitWindow(L"PC Vorlen 2014");
  dashboard.Find(L"7");
  dashboard.Find(L"3.5 MB");
  dashboard.Find(common::settings::kLastScan.Read());
  dashboard.Screenshot(L"quickaudit-dashboard");
}

TEST_F(SuiteTest, TheWeeklyScanComesBackFixesNothingUnaskedAndShutsDownWhenAsked) {
  PlantEverything();
  const App app(L"quickaudit", {L"M"});
  // The progress window comes first and must go before the main window is looked for.
  app.WaitWindowWith(Text::CurrentScanProcess).WaitGone();
  const Window main = app.WaitWindow(Text::OneClickTitle);
  WaitMinimized(main, false);
  main.Find(Text::ScanDonePressFixNow);
  EXPECT_TRUE(std::ranges::all_of(doomed_, win::IsFile));

  main.Find(Text::AutoRepairShutdown).Click();
  main.Find(Text::FixNow).Click();
  // The list must hold this one entry, so a second or different session end would not pass.
  WaitUntil([&] { return seams_.SessionEnds() == Names{L"shut down"}; }, "the shutdown");
  EXPECT_TRUE(IsAllFixed());
}

TEST_F(SuiteTest, TheFixWaitsForThePrivacyCleanerAndItsQuestion) {
  PlantEverything();
  const App app(L"quickaudit");
  const Window main = app.WaitWindow(Text::OneClickTitle);
  main.Find(Text::ScanDonePressFixNow);
  const support::TempTree folder;
  support::Must(win::CopyFileTo(L"C:\\Tests\\cleaner_stand_in.exe", folder / L"chrome.exe"));
  const App chrome(folder / L"chrome.exe");
  const App tracewipe = App::Attach(exchange::kPrivacy.program);
  main.Find(Text::FixNow).Click();
  const Window prompt = tracewipe.WaitWindow(Text::ChromeTitle);
  const Window processing = app.WaitWindow(Text::FixNow);
  // Three of the four cleaners end after their fix, and the one left is waiting for an answer.
  WaitUntil([] { return RunningCleaners().size() == 1; }, "the other cleaners are through");
  support::ScreenshotOfDesktop(L"quickaudit-browser-question");
  EXPECT_FALSE(main.IsEnabled());
  // The fix is held up by this question, so the processing window must not cover it.
  EXPECT_TRUE(LiesAbove(prompt.hwnd(), processing.hwnd()));
  EXPECT_EQ(exchange::kPrivacyFixState.Read(), exchange::kAsking);
  prompt.Find(Text::CloseAndContinue).Click();
  main.Find(Text::IssuesHaveBeenFixed);
  EXPECT_TRUE(IsAllFixed());
}

TEST_F(SuiteTest, ARegistryEntryThatCannotBeDeletedIsNotCountedAsFixed) {
  const support::ScratchKey locked({HKEY_CURRENT_USER, L"Software\\Locked"});
  locked.Write(L"", L"Dead", LR"(C:\Gone\locked.exe)");
  const App app(L"quickaudit");
  const Window main = app.WaitWindow(Text::OneClickTitle);
  main.Find(Text::ScanDonePressFixNow);
  EXPECT_EQ(RowOf(main, kRegistry).Find(L"count").Text(), L"Issues: 1");
  const App hivemend = App::Attach(exchange::kRegistry.program);
  // Access is denied only after the scan has counted the entry, so it is the deletion that fails
  // and not the search.
  const support::DeniedKey denied(locked.path());
  main.Find(Text::FixNow).Click();
  // Attached to before the fix, because the cleaner ends during it and its exit code is wanted
  // here.
  EXPECT_EQ(hivemend.WaitExit(), 2u);
  main.Find(Text::NotAllIssuesFixed);
  EXPECT_EQ(Outcomes(main).at(kRegistry), L"Not fixed:\r\n1 left");
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
  EXPECT_EQ(common::settings::kLastScan.Read(), L"") << "nothing was fixed";
  EXPECT_TRUE(locked.Has(L"", L"Dead"));
  main.Screenshot(L"quickaudit-registry-not-fixed");
  main.Close();
  app.WaitExit();
}

TEST_F(SuiteTest, ReplacesALeftoverCleanerAndGetsThroughAFixOfNothing) {
  const App leftover(exchange::kJunk.program);
  // Waiting here keeps the leftover's reports from mixing with those of the cleaner that the scan
  // starts.
  WaitUntil([] { return exchange::kJunk.IsDone(); }, "it has reported for the last time");
  const App app(L"quickaudit");
  const Window main = app.WaitWindow(Text::OneClickTitle);
  main.Find(Text::FixNow).Click();
  main.Find(Text::IssuesHaveBeenFixed);
  // Nothing was planted, so the fix ends as a success but writes no total.
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
  main.Close();
  app.WaitExit();
  EXPECT_EQ(RunningCleaners(), Names{});
}

// However the scan ends, its hidden cleaners end with it within a few seconds: killed while they
// scan, killed after a fix that two of them outlive, and unable to load a library of its window.
TEST_F(SuiteTest, TheCleanersEndWithTheScanThatStartedThem) {
  const auto kill_and_see_them_go = [](App& app) {
    app.Kill();
    const ULONGLONG killed = GetTickCount64();
    // Waits longer than the 5 seconds allowed below, so that a somewhat late end fails with its
    // measured time.
    WaitUntil([] { return RunningCleaners().empty(); }, "the cleaners have ended", 10'000);
    EXPECT_LT(GetTickCount64() - killed, 5'000u);
  };
  {
    App app(L"quickaudit");
    // Killing starts as soon as all four run, without waiting for the scan's results.
    WaitUntil([] { return RunningCleaners().size() == 4; }, "the four cleaners run");
    kill_and_see_them_go(app);
  }
  {
    App app(L"quickaudit");
    const Window main = app.WaitWindow(Text::OneClickTitle);
    main.Find(Text::ScanDonePressFixNow);
    main.Find(Text::FixNow).Click();
    main.Find(Text::IssuesHaveBeenFixed);
    WaitUntil(
        [] {
          // In the order of kCleaned, whichever cleaner ended first.
          return RunningCleaners() == Names{L"hivemend.exe", L"tracewipe-quiet.exe"};
        },
        "the other two have ended after their fix");
    kill_and_see_them_go(app);
  }
  // Wine's own way to keep a library from a program.
  const support::ScratchKey overrides(
      {HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\quickaudit.exe\\DllOverrides"});
  overrides.Write(L"", L"comctl32", L"");
  const App app(L"quickaudit");
  EXPECT_EQ(app.WaitExit(), 1u);
  // Checked without waiting: the cleaners must be gone by the time the program has exited.
  EXPECT_EQ(RunningCleaners(), Names{});
}

TEST_F(SuiteTest, ARegistryCleanerKilledInMidFixHasWrittenItsBackup) {
  // Enough entries for the deleting to last until the kill below lands in the middle of it.
  PlantDeadEntries(3000);
  const std::wstring before = software_.Dump();
  const App app(L"quickaudit");
  const Window main = app.WaitWindow(Text::OneClickTitle);
  main.Find(Text::ScanDonePressFixNow);
  App hivemend = App::Attach(exchange::kRegistry.program);
  main.Find(Text::FixNow).Click();
  // One missing entry proves that deleting is under way. Killing earlier would test nothing, as no
  // entry would need restoring.
  WaitUntil([&] { return !software_.Has(L"", L"Dead 0000"); }, "the deleting has begun");
  hivemend.Kill();
  main.Find(Text::Exit).Click();
  app.WaitExit();
  EXPECT_EQ(RunningCleaners(), Names{});
  // The merge can bring back every deleted entry only if the backup was complete on disk before
  // the cleaner died.
  MergeBackups();
  // Compared inside EXPECT_TRUE, so a failure doesn't print two dumps of 3000 entries.
  EXPECT_TRUE(software_.Dump() == before);
}

}  // namespace
}  // namespace quickaudit
