#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "controls/keyboard_stop.h"
#include "program_fixture.h"
#include "random_values.h"
#include "support/registry.h"
#include "ui/font.h"
#include "win/exists.h"
#include "win/handle.h"
#include "win/held.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/walk.h"

namespace registry_cleaner {
namespace {

using support::Names;

class HivescrubTest : public ProgramTest {
 protected:
  static Window Main(const App& app) { return app.WaitWindowWith(Text::Statistics); }

  static Window StartScan(const App& app) {
    Main(app).Find(Text::ScanRegistry).Click();
    return app.WaitWindowWith(Text::CategoryDeepScan);
  }

  // Gives the message that follows the fix.
  static std::wstring Fix(const App& app, const Window& scan) {
    scan.Find(Text::FixErrors).Click();
    EXPECT_TRUE(win::Contains(app.AnswerMessage(), kBackups));
    return app.AnswerMessage();
  }

  static void PickFromBar(const App& app, const Window& window, Text menu,
                          const support::Caption& item) {
    window.OpenMenu(menu);
    app.PickMenu(item);
  }

  static Window OpenBackups(const App& app) {
    Main(app).Find(Text::Restore).Click();
    return app.WaitWindow(Text::RestoreRegistryBackups);
  }

  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(separator)) != text.npos;
         text.remove_prefix(at + separator.size())) {
      parts.push_back(text.substr(0, at));
    }
    parts.push_back(text);
    return parts;
  }

  static Window OpenRestoreManager(const App& app) {
    PickFromBar(app, OpenBackups(app), Text::File, Text::EditWithRestoreManager);
    return app.WaitWindow(Text::RestoreManager);
  }

  void PlantBackup(const std::wstring& name, const std::wstring& lines) {
    const std::wstring path = win::JoinPath(kBackups, name);
    MakeFile(path + L".reg");
    MakeFile(path + L".qzreg", win::ToAnsi(win::Replace(lines, L"|", kFieldSeparator)));
  }
};

TEST_F(HivescrubTest, ScansFixesReportsAndRestores) {
  const std::vector<Planted> dead = OneDeadEntryOfEachCategory();
  Plant(dead);
  const App app(L"hivescrub", {L"/Q"});
  EXPECT_EQ(Texts(Main(app), L"statistic", 3), (Names{TextOf(Text::Never), L"0", L"0"}));
  Main(app).Screenshot(L"hivescrub-main");
  Main(app).Find(Text::LikeIt).Click();
  const Window share = app.WaitWindowWith(Text::ShareByMailTip);
  share.Screenshot(L"hivescrub-share");
  share.Find(Text::Ok).Click();
  share.WaitGone();

  const Window scan = StartScan(app);
  const Window next = scan.Find(Text::Next);
  EXPECT_EQ(scan.Text(), L"PC Vorlen 2014 - hivescrub - Scan finished [ 15 Errors ] - [ 100 % ]");
  EXPECT_EQ(scan.ListView().Cells(0)[0], L"[ System Startup ] *** Old Agent");
  scan.Screenshot(L"hivescrub-scanned");
  next.Click();

  const Window list = scan.ListView();
  EXPECT_EQ(list.Cells(1),
            (Names{L"High", L"HKEY_LOCAL_MACHINE", dead[1].key.subkey, LR"(C:\Gone\shared.dll)",
                   L"0x00000003(3)", L"SharedDLLs Files"}));
  scan.Find(Text::FixErrors).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::NoItemChecked));
  scan.Find(Text::SelectAll).Click();
  list.RightClickRow(0);
  app.MenuItems();
  support::ScreenshotOfDesktop(L"hivescrub-results-menu");
  app.PickMenu(Text::UncheckKey);
  scan.Screenshot(L"hivescrub-results");
  EXPECT_EQ(Fix(app, scan), L"14  " + TextOf(Text::ErrorsWereFixed));
  EXPECT_EQ(list.Cells(0)[0], TextOf(Text::OutcomeIgnored));
  EXPECT_EQ(list.Cells(1)[0], TextOf(Text::OutcomeFixed));
  EXPECT_TRUE(dead[0].IsThere());
  EXPECT_EQ(CountThere(dead), 1u);
  scan.Screenshot(L"hivescrub-fixed");

  scan.Find(Text::Finish).Click();
  const Names totals = Texts(scan, L"total", 6);
  EXPECT_EQ(Names(totals.begin() + 1, totals.end()), (Names{L"15", L"1", L"0", L"14", L"1"}));
  scan.Screenshot(L"hivescrub-report");
  scan.Find(Text::Home).Click();
  EXPECT_EQ(Texts(Main(app), L"statistic", 3)[2], L"15");

  const Window backups = OpenBackups(app);
  PickFromBar(app, backups, Text::File, Text::RestoreBackups);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::NoBackupChecked));
  PickFromBar(app, backups, Text::File, Text::CheckThisItem);
  PickFromBar(app, backups, Text::File, Text::RestoreBackups);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::BackupsRestored));
  EXPECT_EQ(CountThere(dead), dead.size());
  backups.Screenshot(L"hivescrub-backups");

  PickFromBar(app, backups, Text::File, Text::Delete);
  app.AnswerMessage(IDYES);
  backups.ListView().WaitRowCount(0);
  EXPECT_TRUE(ListBackups(kBackups).empty());
  backups.Close();
  backups.WaitGone();
  Main(app).Find(Text::Reset).Click();
  EXPECT_EQ(Stored(OwnKey(kHivescrub, L"Scan Statics"), L"Total Detected Errors"), L"0");
  Main(app).Close();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(HivescrubTest, RandomValuesComeBackThroughTheRestoreManager) {
  std::vector<Planted> dead;
  for (const win::RegValue& value : RandomValues(130, LR"(C:\Gone\)", true)) {
    if (value.type != REG_BINARY) dead.emplace_back(MachineWindows(L"SharedDlls"), value);
  }
  Plant(dead);
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.Find(Text::Next);
  scan.Press(VK_RETURN);
  scan.Find(Text::CheckAll).Click();
  Fix(app, scan);
  EXPECT_EQ(CountThere(dead), 0u);
  scan.Close();

  const Window manager = OpenRestoreManager(app);
  manager.Find(Text::CheckAll).Click();
  manager.Screenshot(L"hivescrub-restore-manager");
  manager.Find(Text::Restore).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::OperationFinished));
  EXPECT_EQ(CountThere(dead), dead.size());
  const Window bar = manager.FindClass(PROGRESS_CLASSW);
  EXPECT_TRUE(bar.IsVisible());
  manager.Find(Text::FinishLink).Click();
  EXPECT_EQ(Texts(manager, L"total", 5), (Names{L"120", L"0", L"0", L"120", L"0"}));
  EXPECT_TRUE(bar.IsVisible()) << "the bar stays until the window closes";
  manager.Screenshot(L"hivescrub-restore-report");
  // A second restore from the menu brings back Finish, and Exit, on the same spot, goes. The
  // pointer leaves Exit first, where a menu click that lost its way would close the window.
  manager.HoverAt({8, 8});
  PickFromBar(app, manager, Text::Options, Text::RestoreCheckedItems);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::OperationFinished));
  // What the keyboard finds is the ring round the link's text.
  const ui::Box ring = controls::KeyboardStop::Around({});
  const auto link = [&](Text caption) {
    RECT box = InClient(manager, manager.Find(caption));
    InflateRect(&box, ring.left / 15, ring.top / 15);
    return box;
  };
  EXPECT_EQ(link(Text::FinishLink).left, 2520 / 15);
  EXPECT_FALSE(manager.Has(Text::Exit));

  // The maintenance keys bring up all five links in one row, each a gap right of where the text
  // of the one before ends: Finish and Exit leave their shared spot, which lies over Restore.
  for (const UINT key : {VK_F6, VK_F7, VK_F8}) manager.Press(key);
  RECT client;
  GetClientRect(manager.hwnd(), &client);
  const RECT check_all = link(Text::CheckAll), uncheck_all = link(Text::UncheckAll),
             restore = link(Text::Restore), finish = link(Text::FinishLink),
             exit = link(Text::Exit);
  EXPECT_EQ(check_all.left, 120 / 15);
  EXPECT_NEAR(uncheck_all.left, check_all.right + 500 / 15, 1);
  EXPECT_NEAR(restore.left, uncheck_all.right + 500 / 15, 1);
  EXPECT_NEAR(finish.left, restore.right + 500 / 15, 1);
  EXPECT_NEAR(exit.left, finish.right + 500 / 15, 1);
  const int strip_top = client.bottom - 375 / 15;
  for (const RECT& box : {check_all, uncheck_all, restore, finish, exit}) {
    EXPECT_EQ(box.top, strip_top + 90 / 15);
  }
  // Each link ends where its text does, not at a width of its own.
  const ui::Font link_font{.bold = true, .underline = true};
  EXPECT_EQ(check_all.right - check_all.left,
            ui::MeasureText(TextOf(Text::CheckAll), link_font).cx);
  manager.Screenshot(L"hivescrub-restore-manager-links");
}

// The commands keep their places from the top of the left panel, which begins under the header
// band; the lists and the bars stand right of the panel.
TEST_F(HivescrubTest, TheScanWindowKeepsItsCommandsInTheLeftPanel) {
  Plant(OneDeadEntryOfEachCategory());
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  constexpr int kPanelTop = kScanPanelTop;
  const auto expect_at = [&](const support::Caption& caption, int top) {
    const RECT box = InClient(scan, scan.Find(caption));
    EXPECT_EQ(box.left, 120 / 15) << win::ToUtf8(caption.text);
    EXPECT_NEAR(box.top, (kPanelTop + top) / 15, 1) << win::ToUtf8(caption.text);
    EXPECT_LE(box.right, 2380 / 15) << win::ToUtf8(caption.text);
  };
  expect_at(Text::Home, 480);
  expect_at(Text::RestartScan, 960);
  expect_at(Text::Next, 6480);
  EXPECT_EQ(InClient(scan, scan.ListView()).left, 2400 / 15);

  scan.Find(Text::Next).Click();
  expect_at(Text::SelectAll, 6480);
  expect_at(Text::FixErrors, 7200);
  const RECT list = InClient(scan, scan.ListView());
  EXPECT_EQ(list.left, 2400 / 15);
  EXPECT_LT(list.bottom, InClient(scan, scan.Find(Text::CheckAll)).top);
}

// Tab reaches every link, and Enter and Space do what a click does.
TEST_F(HivescrubTest, TheKeyboardFollowsTheLinks) {
  Plant(OneDeadEntryOfEachCategory());
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.Find(Text::Next).Click();
  const Window list = scan.ListView();
  const auto checked = [&] {
    int count = 0;
    for (int row = 0; row < list.RowCount(); ++row) count += list.IsRowChecked(row);
    return count;
  };
  scan.TabTo(Text::CheckAll);
  scan.Screenshot(L"hivescrub-keyboard-check-all");
  scan.Press(VK_SPACE);
  EXPECT_EQ(checked(), 15);
  scan.TabTo(Text::UncheckAll);
  scan.Press(VK_RETURN);
  EXPECT_EQ(checked(), 0);
  scan.TabTo(Text::LikeIt);
  scan.Screenshot(L"hivescrub-keyboard-like");
  scan.Press(VK_RETURN);
  const Window share = app.WaitWindowWith(Text::ShareByMailTip);
  share.Press(VK_RETURN);  // OK has the focus.
  share.WaitGone();
  scan.Find(Text::Home).Click();

  const Window main = Main(app);
  EXPECT_EQ(Texts(main, L"statistic", 3)[2], L"15");
  main.TabTo(Text::Reset);
  main.Screenshot(L"hivescrub-keyboard-reset");
  main.Press(VK_SPACE);
  EXPECT_EQ(Texts(main, L"statistic", 3)[2], L"0");
  // Help lies beyond the window's edge, and comes into sight while it has the focus.
  RECT client;
  GetClientRect(main.hwnd(), &client);
  const Window help = main.TabTo(Text::Help);
  const RECT focused = InClient(main, help);
  RECT in_sight;
  EXPECT_TRUE(IntersectRect(&in_sight, &client, &focused) && EqualRect(&in_sight, &focused));
  main.Screenshot(L"hivescrub-keyboard-help");
  main.TabTo(Text::LikeIt);
  EXPECT_GT(InClient(main, help).top, client.bottom);
  main.Press(VK_SPACE);
  app.WaitWindowWith(Text::ShareByMailTip).Press(VK_RETURN);
}

TEST_F(HivescrubTest, DeletesNothingWhenTheBackupCannotBeWritten) {
  const std::vector<Planted> dead = OneDeadEntryOfEachCategory();
  Plant(dead);
  MakeFile(kBackups);
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.Find(Text::Next).Click();
  scan.Find(Text::SelectAll).Click();
  EXPECT_TRUE(Fix(app, scan).starts_with(TextOf(Text::ErrorsFailed) + L": 15"));
  EXPECT_EQ(scan.ListView().Column(0), Names(15, TextOf(Text::OutcomeNotFixed)));
  EXPECT_EQ(CountThere(dead), dead.size());
  scan.Find(Text::Finish).Click();
  scan.FindContaining(L"Not Fixed keys");
  scan.Screenshot(L"hivescrub-report-failed");
}

TEST_F(HivescrubTest, SaysHowManyEntriesItCouldNotDelete) {
  const Planted locked{User(L"Locked"), L"Dead", LR"(C:\Gone\locked.exe)"};
  const Planted dead{User(L"Gone Software"), L"Tool", LR"(C:\Gone\tool.exe)"};
  Plant({locked, dead});
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.Find(Text::Next).Click();
  scan.Find(Text::SelectAll).Click();
  const support::DeniedKey denied(locked.key);
  EXPECT_EQ(Fix(app, scan), win::Format(L"{}: 1\r\n{}: 1", TextOf(Text::TotalErrorsFixed),
                                        TextOf(Text::ErrorsFailed)));
  EXPECT_TRUE(locked.IsThere());
  EXPECT_FALSE(dead.IsThere());
}

// The left panel's animations play with the scan, and stop with it, each resting on a frame of its
// own; the ornament in the strip, once going, plays on. The bars go when the scan has run to its
// end, and the list then reaches down to the strip; after a stop they stay.
TEST_F(HivescrubTest, TheScanPlaysItsAnimationsAndShowsItsBarsWhileItRuns) {
  PlantLongScan();
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.FindContaining(L"Uninstall\\Slow");
  EXPECT_EQ(ShownOfSize(scan, kBarSize).size(), 2u);
  EXPECT_EQ(ShownOfSize(scan, kSpinnerSize).size(), 1u);
  EXPECT_EQ(ShownOfSize(scan, kShimmerSize).size(), 1u);
  const std::vector<RECT> lenses = ShownOfSize(scan, kLensSize);
  ASSERT_EQ(lenses.size(), 1u);
  const RECT lens = lenses[0];
  EXPECT_EQ(lens.left, 170 / 15);
  EXPECT_NEAR(lens.top, (kScanPanelTop + 4665) / 15, 1);
  for (const int rule : {1980, 3420, 4500, 6300}) {
    EXPECT_TRUE(ShowsPanelRule(scan, (kScanPanelTop + rule) / 15)) << rule;
  }
  const std::vector<COLORREF> first = ScreenPixels(scan, lens);
  EXPECT_TRUE(support::Eventually([&] { return ScreenPixels(scan, lens) != first; }, 5'000))
      << "the lens moves";

  scan.Find(Text::StopScan).Click();
  scan.Find(L"current key").WaitText(Text::ScanStopped);
  EXPECT_EQ(ShownOfSize(scan, kBarSize).size(), 2u);
  const std::vector<RECT> shimmers = ShownOfSize(scan, kShimmerSize);
  ASSERT_EQ(shimmers.size(), 1u);
  const std::vector<COLORREF> glint = ScreenPixels(scan, shimmers[0]);
  EXPECT_TRUE(support::Eventually([&] { return ScreenPixels(scan, shimmers[0]) != glint; }, 5'000))
      << "the ornament plays on";
  const std::vector<RECT> spinners = ShownOfSize(scan, kSpinnerSize);
  ASSERT_EQ(spinners.size(), 1u) << "the spinner stays";
  const RECT spinner = spinners[0];
  const std::vector<COLORREF> stopped = ScreenPixels(scan, lens);
  const std::vector<COLORREF> spinner_stopped = ScreenPixels(scan, spinner);
  Sleep(300);
  EXPECT_EQ(ScreenPixels(scan, lens), stopped) << "the lens rests";
  EXPECT_EQ(ScreenPixels(scan, spinner), spinner_stopped) << "the spinner rests";

  EndLongScan();
  scan.Find(Text::RestartScan).Click();
  scan.Find(L"current key").WaitText(Text::Done);
  EXPECT_TRUE(ShownOfSize(scan, kBarSize).empty());
  ASSERT_EQ(ShownOfSize(scan, kSpinnerSize).size(), 1u);
  const std::vector<COLORREF> spinner_ended = ScreenPixels(scan, spinner);
  Sleep(300);
  EXPECT_EQ(ScreenPixels(scan, spinner), spinner_ended) << "the spinner rests";
  RECT client;
  GetClientRect(scan.hwnd(), &client);
  const RECT list = InClient(scan, scan.ListView());
  EXPECT_NEAR(list.bottom, client.bottom - (375 + 20) / 15, 1) << "no band where the bars were";
  EXPECT_EQ(ShownOfSize(scan, kLensSize).size(), 1u);
  const std::vector<RECT> ornaments = ShownOfSize(scan, kShimmerSize);
  ASSERT_EQ(ornaments.size(), 1u);
  const std::vector<COLORREF> ornament = ScreenPixels(scan, ornaments[0]);
  EXPECT_LT(std::ranges::count(ornament, ornament[0]), std::ssize(ornament)) << "its dots show";
  scan.Screenshot(L"hivescrub-scan-ended");
}

// The last category runs past the point where the bars go, so a stop there takes them away.
TEST_F(HivescrubTest, AStopInTheLastCategoryTakesTheBarsAway) {
  PlantLongScan(LastSlowKey());
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.FindContaining(L"SOFTWARE\\Slow");
  EXPECT_EQ(ShownOfSize(scan, kBarSize).size(), 2u);
  scan.Find(Text::StopScan).Click();
  scan.Find(L"current key").WaitText(Text::ScanStopped);
  EXPECT_TRUE(ShownOfSize(scan, kBarSize).empty());
}

TEST_F(HivescrubTest, StopsRestartsAndClosesInTheMiddleOfAScan) {
  PlantLongScan();
  const App app(L"hivescrub");
  const Window scan = StartScan(app);
  scan.FindContaining(L"Uninstall\\Slow");
  scan.Find(L"logo").Click();
  scan.Screenshot(L"hivescrub-scanning");
  scan.Find(Text::StopScan).Click();
  scan.Find(Text::RestartScan);
  scan.Find(L"current key").WaitText(Text::ScanStopped);
  const win::KeyPath statistics = OwnKey(kHivescrub, L"Scan Statics");
  EXPECT_NE(Stored(statistics, L"Last Detected Errors"), L"0");
  EXPECT_EQ(Stored(statistics, L"Total Detected Errors"),
            Stored(statistics, L"Last Detected Errors"));
  scan.Screenshot(L"hivescrub-stopped");

  scan.Find(Text::RestartScan).Click();
  scan.FindContaining(L"Uninstall\\Slow");
  scan.Close();
  scan.WaitGone();

  StartScan(app).Find(Text::AutoRepairShutdown).SetChecked(true);
  EndLongScan();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(seams_.SessionEnds(), Names{L"shut down"});
  EXPECT_EQ(Stored(UserWindows(L"Run"), L"First"), L"(none)");
}

TEST_F(HivescrubTest, IgnoredEntriesAreNotReported) {
  Plant({UserWindows(L"Run"), L"Protected", LR"(C:\Gone\a.exe)"});
  const App app(L"hivescrub");
  Main(app).Find(Text::IgnoreList).Click();
  const Window editor = app.WaitWindow(Text::RegistryValuesToIgnore);
  EXPECT_FALSE(editor.Find(Text::Add).IsEnabled());
  for (const wchar_t* text : {L"Dropped", L" protected "}) {
    editor.Find(Text::ValueName).Click();
    editor.Edit().Type(text);
    editor.Find(Text::Add).Click();
  }
  editor.Screenshot(L"hivescrub-ignore-list");
  editor.ListView().SelectRow(0);
  editor.Find(Text::Remove).Click();
  editor.Find(Text::Apply).Click();
  WaitUntil([] { return win::IsFile(kIgnoreFile); }, "the list is saved");
  {
    const support::HeldOpen held(kIgnoreFile);
    editor.Find(Text::Apply).Click();
    EXPECT_FALSE(app.AnswerMessage().empty());
  }
  EXPECT_EQ(support::Content(kIgnoreFile), "Value Name'/@\\'protected\r\n");
  PickFromBar(app, editor, Text::File, Text::Close);
  editor.WaitGone();
  {
    // A list that cannot be read when the editor opens again protects what it did.
    const support::HeldOpen held(kIgnoreFile);
    Main(app).Find(Text::IgnoreList).Click();
    const Window again = app.WaitWindow(Text::RegistryValuesToIgnore);
    EXPECT_EQ(again.ListView().Column(1), Names{L"protected"});
    PickFromBar(app, again, Text::File, Text::Close);
    again.WaitGone();
  }

  const Window scan = StartScan(app);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::NoErrorsFound));
  EXPECT_EQ(Texts(scan, L"total", 2)[1], L"0");
}

TEST_F(HivescrubTest, DamagedBackupsAreReportedAndChangeNothing) {
  const Planted kept{User(L"Kept"), L"a", L"whole"};
  Plant(kept);
  PlantBackup(L"A", L"garbage");
  PlantBackup(L"B",
              L"HKEY_CURRENT_USER|Software\\Kept|a|wh\r\n"
              L"hkey_current_user|Software\\Kept|a|x|Low|Fonts\r\n");
  // An annotated file alone is what a killed fix left, unless it is a host's link that leads to a
  // user's file; a ".reg" file alone is the user's.
  MakeFile(win::JoinPath(kBackups, L"C.qzreg"));
  MakeFile(win::JoinPath(kBackups, L"D.reg"));
  const support::TempTree keep;
  const std::wstring users = keep.Write(L"user.txt", "user's");
  support::PlantLink(win::JoinPath(kBackups, L"E.qzreg"), users);
  const App app(L"hivescrub");
  const Window backups = OpenBackups(app);
  EXPECT_EQ(backups.ListView().RowCount(), 3);
  EXPECT_FALSE(win::IsFile(win::JoinPath(kBackups, L"C.qzreg")));
  EXPECT_EQ(support::Content(users), "user's");
  EXPECT_TRUE(win::IsFile(win::JoinPath(kBackups, L"D.reg")));
  PickFromBar(app, backups, Text::File, Text::CheckAll);
  PickFromBar(app, backups, Text::File, Text::RestoreBackups);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::BackupFileInvalid));
  for (int field = 0; field < 2; ++field) EXPECT_TRUE(app.AnswerMessage().ends_with(L"is: 3"));
  EXPECT_TRUE(app.AnswerMessage().starts_with(L"Incorrect Format"));
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::BackupFileInvalid));
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::ItemsCouldNotBeRestored) + L": 2");
  EXPECT_TRUE(kept.IsThere());

  backups.ListView().SelectRow(2);
  PickFromBar(app, backups, Text::File, Text::EditWithRestoreManager);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::BackupFileInvalid));
  support::WaitUntil([&] { return !app.FindWindowNow(Text::RestoreManager); },
                     "the Restore Manager has closed");
  EXPECT_TRUE(win::IsFile(win::JoinPath(kBackups, L"D.reg")));
}

// The window answers at every moment of the load, and its bar moves. A line that is cut short halts
// the load at its message; closing the window there ends the load, and the program goes on. The
// backup is large enough for the load to take several turns of the message loop.
TEST_F(HivescrubTest, ALargeBackupLoadsWhileTheWindowAnswers) {
  constexpr int kItems = 100'000;
  const auto plant = [&](const std::vector<int>& cut_short) {
    std::wstring lines = win::Format(L"//KeysCount = {}\r\n", kItems);
    for (int i = 0; i < kItems; ++i) {
      const bool cut = std::ranges::find(cut_short, i) != cut_short.end();
      lines += win::Format(L"HKEY_CURRENT_USER|Software\\Big|v{}|C:\\Gone\\{}.exe|High{}\r\n", i, i,
                           cut ? L"" : L"|Fonts");
    }
    PlantBackup(L"Big", lines);
  };
  const auto rows = [](const Window& manager) { return manager.ListView().RowCount(); };
  const auto bar_of = [](const Window& manager) {
    return FindWindowExW(manager.hwnd(), nullptr, PROGRESS_CLASSW, nullptr);
  };
  plant({20'000, 30'000});
  const App app(L"hivescrub");
  const Window halted = OpenRestoreManager(app);
  app.WaitMessage();
  EXPECT_EQ(rows(halted), 20'000);
  EXPECT_EQ(SendMessageW(bar_of(halted), PBM_GETPOS, 0, 0), 20'000);
  support::ScreenshotOfDesktop(L"hivescrub-restore-manager-loading");
  // As the taskbar asks: the message has put the close box out of reach.
  PostMessageW(halted.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(app.AnswerMessage().ends_with(L"is: 4"));
  halted.WaitGone();
  plant({});
  const Window backups = OpenBackups(app);
  EXPECT_FALSE(app.HasMessage());
  backups.Close();
  backups.WaitGone();

  const Window manager = OpenRestoreManager(app);
  const HWND bar = bar_of(manager);
  // Each question waits for the program's next turn of its message loop, so that every turn of the
  // load is seen. The bar and the rows are shown together.
  std::vector<int> positions;
  const ULONGLONG start = GetTickCount64();
  while ((positions.empty() || positions.back() < kItems) && !HasFailure() &&
         GetTickCount64() - start < support::kPatienceMs) {
    DWORD_PTR position = 0;
    EXPECT_TRUE(SendMessageTimeoutW(bar, PBM_GETPOS, 0, 0, SMTO_NORMAL, 1000, &position));
    positions.push_back(static_cast<int>(position));
  }
  ASSERT_EQ(positions.back(), kItems);
  EXPECT_EQ(rows(manager), kItems);
  EXPECT_TRUE(
      std::ranges::any_of(positions, [](int value) { return value > 0 && value < kItems; }));
  manager.Find(Text::CheckAll).Click();
  EXPECT_TRUE(manager.ListView().IsRowChecked(kItems - 1));
}

// A line far longer than any backup holds is read a piece at a time and only its start is kept:
// the windows answer all the while, report the line as cut short, take the item after it, and
// never write the cut one to the registry; in the unseen restore of whole backups too.
TEST_F(HivescrubTest, AHugeLineIsCutShortWhileTheWindowsAnswer) {
  const Planted ordinary{User(L"Ordinary"), L"a", L"b"};
  Plant({ordinary.key, L"kept", L"x"});
  const std::string separator = win::ToAnsi(kFieldSeparator);
  const auto item = [&](std::string_view sub_key, std::string_view data) {
    return "HKEY_CURRENT_USER" + separator + "Software\\" + std::string(sub_key) + separator + "a" +
           separator + std::string(data) + separator + "High" + separator + "Fonts\r\n";
  };
  MakeFile(win::JoinPath(kBackups, L"Long.reg"));
  MakeFile(win::JoinPath(kBackups, L"Long.qzreg"), ";header\r\n//KeysCount = 2\r\n" +
                                                       item("Long", std::string(120 << 20, 'L')) +
                                                       item("Ordinary", "b"));
  const App app(L"hivescrub");
  // Asks the window until so many messages have come, and answers them.
  const auto answer_while_asking = [&](const Window& window, size_t count) {
    std::vector<std::wstring> messages;
    const ULONGLONG start = GetTickCount64();
    while (messages.size() < count && !HasFailure()) {
      EXPECT_LT(GetTickCount64() - start, support::kPatienceMs);
      DWORD_PTR answer = 0;
      EXPECT_TRUE(SendMessageTimeoutW(window.hwnd(), WM_NULL, 0, 0, SMTO_NORMAL, 250, &answer));
      if (app.HasMessage()) messages.push_back(app.AnswerMessage());
    }
    return messages;
  };
  // The start holds three fields: two are missing.
  const std::vector<std::wstring> cut_short(2,
                                            L"Number of position is out of script!\n"
                                            L"The maixmum split text number is: 3");

  const Window backups = OpenBackups(app);
  PickFromBar(app, backups, Text::File, Text::CheckAll);
  PickFromBar(app, backups, Text::File, Text::RestoreBackups);
  std::vector<std::wstring> expected = cut_short;
  expected.push_back(TextOf(Text::ItemsCouldNotBeRestored) + L": 1");
  EXPECT_EQ(answer_while_asking(backups, 3), expected);
  EXPECT_TRUE(ordinary.IsThere());
  EXPECT_FALSE(win::KeyExists(User(L"Long")));
  ASSERT_TRUE(win::DeleteRegValue(ordinary.key, L"a"));

  PickFromBar(app, backups, Text::File, Text::EditWithRestoreManager);
  const Window manager = app.WaitWindow(Text::RestoreManager);
  EXPECT_EQ(answer_while_asking(manager, 2), cut_short);
  const Window list = manager.ListView();
  list.WaitRowCount(2);
  EXPECT_EQ(list.Cells(1)[2], L"Software\\Ordinary");
  EXPECT_TRUE(list.Cells(0)[4].starts_with(L"LLLL"));
  manager.Screenshot(L"hivescrub-restore-manager-long-line");
  // The line was never held whole.
  EXPECT_LT(app.process().Memory()->peak_working_set, uint64_t{100} << 20);
  manager.Find(Text::CheckAll).Click();
  manager.Find(Text::Restore).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::OperationFinished));
  EXPECT_TRUE(ordinary.IsThere());
  EXPECT_FALSE(win::KeyExists(User(L"Long")));
}

// A huge line is reported once its start has been read, and the rest of it is passed over a piece
// at a time. Closing the window meanwhile ends the load at once: no message follows, the file is
// let go, and the program goes on. A huge comment in the header is passed over without a word, and
// the window can be closed in it just the same.
TEST_F(HivescrubTest, ClosingTheWindowInAHugeLineEndsTheLoad) {
  const std::string separator = win::ToAnsi(kFieldSeparator);
  const auto item = [&](std::string_view name) {
    return "HKEY_CURRENT_USER" + separator + "Software\\Huge" + separator + std::string(name) +
           separator + "x" + separator + "High" + separator + "Fonts\r\n";
  };
  const std::wstring backup = win::JoinPath(kBackups, L"Huge");
  MakeFile(backup + L".reg");
  // The line runs through a hole, which takes no room and is read as zeros, for many seconds.
  const auto plant = [&](const std::string& before, uint64_t hole, const std::string& after) {
    win::Result<win::File> file = win::File::Open(backup + L".qzreg", win::File::Mode::kCreate);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->Write(win::AsBytes(before)));
    ASSERT_TRUE(file->Seek(before.size() + hole));
    ASSERT_TRUE(file->Write(win::AsBytes(after)));
  };
  constexpr uint64_t kLongHole = uint64_t{64} << 30;
  const App app(L"hivescrub");
  const auto close_while_reading = [&](int rows, int messages) {
    const Window manager = OpenRestoreManager(app);
    for (int i = 0; i < messages; ++i) EXPECT_TRUE(app.AnswerMessage().ends_with(L"is: 3"));
    manager.ListView().WaitRowCount(rows);
    Sleep(500);
    EXPECT_FALSE(app.HasMessage());
    const ULONGLONG closing = GetTickCount64();
    PostMessageW(manager.hwnd(), WM_CLOSE, 0, 0);
    manager.WaitGone();
    EXPECT_LT(GetTickCount64() - closing, 1'000u);
    Sleep(500);
    EXPECT_FALSE(app.HasMessage());
  };
  // Its start holds three fields: two are missing.
  plant(";header\r\n//KeysCount = 3\r\n" + item("before") + item("long").substr(0, 60), kLongHole,
        "\r\n" + item("after"));
  close_while_reading(2, 2);
  const std::string header_start = ";header\r\n;";
  const std::string header_end = "\r\n//KeysCount = 2\r\n" + item("a") + item("b");
  plant(header_start, kLongHole, header_end);
  close_while_reading(0, 0);

  plant(header_start, 200 << 20, header_end);
  const Window manager = OpenRestoreManager(app);
  manager.ListView().WaitRowCount(2);
  EXPECT_EQ(manager.ListView().Cells(1)[3], L"b");
  EXPECT_FALSE(app.HasMessage());
}

// A pair written by an older build holds a value far beyond the longest line that the load reads
// whole, and an item whose exact form is garbled; its ".reg" file holds every key whole. "Delete &&
// Update" takes both items over into the new files as they stood, byte for byte, however long the
// line, and without holding it whole. A ".reg" file whose sections the items do not explain is
// left alone, as is the annotated file, and the user is told.
TEST_F(HivescrubTest, DeleteAndUpdateKeepsWhatTheLoadCouldNotRead) {
  const Planted ordinary{User(L"Ordinary"), L"a", L"b"};
  const std::string separator = win::ToAnsi(kFieldSeparator);
  const auto line = [&](std::string_view key, std::string_view data, std::string_view risk,
                        std::string_view rest = "") {
    return "HKEY_CURRENT_USER" + separator + "Software\\" + std::string(key) + separator + "a" +
           separator + std::string(data) + separator + std::string(risk) + separator + "Fonts" +
           std::string(rest);
  };
  const auto section = [](std::string_view key, std::string_view value) {
    return "[HKEY_CURRENT_USER\\Software\\" + std::string(key) +
           "]\r\n\"a\"=" + std::string(value) + "\r\n";
  };
  const std::string garbled = line("Garbled", "x", "Low", separator + "raw:1:zz;");
  const std::string garbled_section = section("Garbled", "hex(1):78,00,00,00");
  const std::string ordinary_section = section("Ordinary", "\"b\"");
  const std::wstring pair = win::JoinPath(kBackups, L"Backup (2013-05-01 10,20,30)");
  const App app(L"hivescrub");
  const auto delete_and_update = [&](
                                     const std::string& annotated, const std::string& reg,
                                     const std::function<void()>& after_load = [] {},
                                     const std::vector<int>& missing_fields = {3, 3}) {
    Plant(ordinary);
    MakeFile(pair + L".qzreg", annotated);
    MakeFile(pair + L".reg", reg);
    const Window manager = OpenRestoreManager(app);
    // A message for each field missing, with the separators of its line: the long line's start
    // holds four fields.
    for (const int separators : missing_fields) {
      EXPECT_TRUE(app.AnswerMessage().ends_with(L"is: " + std::to_wstring(separators)));
    }
    manager.ListView().WaitRowCount(3);
    after_load();
    manager.Find(Text::CheckAll).Click();
    for (const UINT key : {VK_F6, VK_F7, VK_F8}) manager.Press(key);
    PickFromBar(app, manager, Text::Options, L"&Delete && Update");
    const std::wstring answer = app.AnswerMessage();
    // One word, and only one.
    EXPECT_FALSE(support::Eventually([&] { return app.HasMessage(); }, 500));
    // The same rows can be written again, from the pair just written.
    if (answer == TextOf(Text::OperationFinished)) {
      PickFromBar(app, manager, Text::Options, L"&Delete && Update");
      EXPECT_EQ(app.AnswerMessage(), TextOf(Text::OperationFinished));
    }
    EXPECT_FALSE(ordinary.IsThere());
    manager.Close();
    manager.WaitGone();
    return answer;
  };
  for (const size_t length : {size_t{3} << 20, size_t{120} << 20}) {
    const std::string data(length, 'L');
    const std::string reg =
        "REGEDIT4\r\n" + section("Long", '"' + data + '"') + garbled_section + ordinary_section;
    EXPECT_EQ(
        delete_and_update(";header\r\n//KeysCount = 3\r\n" + line("Long", data, "High") + "\r\n" +
                              garbled + "\r\n" + line("Ordinary", "b", "Low") + "\r\n",
                          reg),
        TextOf(Text::OperationFinished));
    const std::string annotated = support::Content(pair + L".qzreg");
    const std::vector<std::string_view> lines = Split(annotated, "\r\n");
    ASSERT_EQ(lines.size(), 34u) << length;
    EXPECT_EQ(lines[28], "//KeysCount = 3");
    EXPECT_TRUE(lines[30] == line("Long", data, "High")) << lines[30].size();
    EXPECT_EQ(lines[31], garbled);
    EXPECT_EQ(lines[32], line("Ordinary", "b", "Deleted"));
    EXPECT_TRUE(annotated.ends_with("\r\n"));
    EXPECT_TRUE(support::Content(pair + L".reg") == reg) << support::Content(pair + L".reg").size();
  }
  EXPECT_LT(app.process().Memory()->peak_working_set, uint64_t{100} << 20);

  // Data that goes on after a lone CR with a piece beginning "HKEY", which the load lists as an
  // item of its own: the CR stays alone.
  const std::string cut =
      "HKEY_CURRENT_USER" + separator + "Software\\Cut" + separator + "a" + separator + "one";
  const std::string piece = "HKEY_CURRENT_USER\\Two" + separator + "High" + separator + "Fonts";
  const std::string cut_reg =
      "REGEDIT4\r\n" + section("Cut", "\"one\rHKEY_CURRENT_USER\\\\Two\"") + ordinary_section;
  EXPECT_EQ(delete_and_update(
                ";header\r\n" + cut + "\r" + piece + "\r\n" + line("Ordinary", "b", "Low") + "\r\n",
                cut_reg, [] {}, {3, 3, 2, 2, 2}),
            TextOf(Text::OperationFinished));
  EXPECT_TRUE(
      support::Content(pair + L".qzreg")
          .ends_with(cut + "\r" + piece + "\r\n" + line("Ordinary", "b", "Deleted") + "\r\n"));
  EXPECT_TRUE(support::Content(pair + L".reg") == cut_reg);

  // A second section for the long key, which could be any item's.
  const std::string data(3 << 20, 'L');
  const std::string annotated = ";header\r\n" + line("Long", data, "High") + "\r\n" + garbled +
                                "\r\n" + line("Ordinary", "b", "Low") + "\r\n";
  const std::string reg = "REGEDIT4\r\n" + section("Long", '"' + data + '"') +
                          section("Long", "\"L\"") + garbled_section + ordinary_section;
  EXPECT_TRUE(delete_and_update(annotated, reg).starts_with(L"The backup holds items that could"));
  EXPECT_TRUE(support::Content(pair + L".qzreg") == annotated);
  EXPECT_TRUE(support::Content(pair + L".reg") == reg);

  // The annotated file changed in place after the load, keeping its size, number and times.
  std::string changed = annotated;
  changed[changed.size() / 2] = 'M';
  const std::string whole_reg =
      "REGEDIT4\r\n" + section("Long", '"' + data + '"') + garbled_section + ordinary_section;
  const auto change = [&] {
    const win::FileInfo before = *win::QueryFile(pair + L".qzreg");
    win::Result<win::File> file = win::File::Open(pair + L".qzreg", win::File::Mode::kReadWrite);
    ASSERT_TRUE(file && file->Seek(changed.size() / 2) && file->Write(win::AsBytes("M")));
    ASSERT_TRUE(SetFileTime(file->get(), &before.created, &before.accessed, &before.modified));
  };
  EXPECT_TRUE(delete_and_update(annotated, whole_reg, change)
                  .starts_with(L"The backup holds items that could"));
  EXPECT_TRUE(support::Content(pair + L".qzreg") == changed);
  EXPECT_TRUE(support::Content(pair + L".reg") == whole_reg);
}

// Wine passes a host's link in the backup folder off as the file that it leads to, and a delete by
// its path would delete that file. Neither half of such a pair goes, the pair stays listed, and the
// user reads which file stayed and why; a plain pair beside them goes.
// A named pipe of the host in place of a half is no file: the pair stays whole and listed, and the
// user reads what the file is.
TEST_F(HivescrubTest, DeleteNamesANamedPipeThatStandsForAHalf) {
  const std::wstring pair = win::JoinPath(kBackups, L"Backup (2013-05-02 10,20,30)");
  PlantBackup(win::FileName(pair), L"HKEY_CURRENT_USER|Software\\A|a|b|Low|Fonts\r\n");
  const std::wstring pipe = pair + kAnnotatedExtension;
  support::Must(win::Remove(pipe).status);
  support::PlantPipe(pipe);
  const win::ScopeExit unlink([&] { support::RemoveLinkOnHost(pipe); });
  const App app(L"hivescrub");
  const Window backups = OpenBackups(app);
  backups.ListView().WaitRowCount(1);
  PickFromBar(app, backups, Text::File, Text::CheckAll);
  PickFromBar(app, backups, Text::File, Text::Delete);
  app.AnswerMessage(IDYES);
  app.WaitMessage().Screenshot(L"hivescrub-delete-pipe");
  EXPECT_EQ(app.AnswerMessage(),
            L"Not all of the ticked backups were deleted.\r\n\r\n" + pipe +
                L"\r\nThis is a named pipe, not a file. Both files of the backup were kept.");
  backups.ListView().WaitRowCount(1);
  EXPECT_TRUE(win::Exists(pair + kRegExtension));
  const auto listed = win::ListFolder(kBackups);
  ASSERT_TRUE(listed);
  EXPECT_TRUE(
      std::ranges::any_of(*listed, [&](const win::FileInfo& entry) { return entry.path == pipe; }));
  backups.Close();
  Main(app).Close();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(HivescrubTest, DeleteKeepsAPairWithALinkForAHalfAndSaysWhichFile) {
  const support::TempTree users;
  const std::wstring plain = win::JoinPath(kBackups, L"Backup (2013-05-01 10,20,30)");
  const struct {
    std::wstring link;
    std::wstring other_half;
  } kLinked[] = {
      {win::JoinPath(kBackups, L"Backup (2013-05-02 10,20,30).qzreg"),
       win::JoinPath(kBackups, L"Backup (2013-05-02 10,20,30).reg")},
      {win::JoinPath(kBackups, L"Backup (2013-05-03 10,20,30).reg"),
       win::JoinPath(kBackups, L"Backup (2013-05-03 10,20,30).qzreg")},
  };
  for (const wchar_t* day : {L"01", L"02", L"03"}) {
    PlantBackup(win::Format(L"Backup (2013-05-{} 10,20,30)", day),
                L"HKEY_CURRENT_USER|Software\\A|a|b|Low|Fonts\r\n");
  }
  std::vector<std::string> other_halves;
  std::wstring told = L"Not all of the ticked backups were deleted.";
  for (const auto& [link, other_half] : kLinked) {
    other_halves.push_back(support::Content(other_half));
    support::Must(win::Remove(link).status);
    support::PlantLink(link, users.Write(win::FileName(link), "user's"));
    told += L"\r\n\r\n" + link +
            L"\r\nThis is a link, and deleting it would delete the file that it leads to. Both "
            L"files of the backup were kept.";
  }

  const App app(L"hivescrub");
  const Window backups = OpenBackups(app);
  backups.ListView().WaitRowCount(3);
  PickFromBar(app, backups, Text::File, Text::CheckAll);
  PickFromBar(app, backups, Text::File, Text::Delete);
  app.AnswerMessage(IDYES);
  app.WaitMessage().Screenshot(L"hivescrub-delete-links");
  EXPECT_EQ(app.AnswerMessage(), told);
  backups.ListView().WaitRowCount(2);
  EXPECT_EQ(backups.ListView().Column(1), (Names{L"2013/05/02 10:20:30", L"2013/05/03 10:20:30"}));
  EXPECT_FALSE(win::Exists(plain + kRegExtension) || win::Exists(plain + kAnnotatedExtension));
  for (size_t each = 0; each < std::size(kLinked); ++each) {
    EXPECT_TRUE(win::LiesElsewhere(kLinked[each].link));
    EXPECT_TRUE(support::Content(kLinked[each].other_half) == other_halves[each]);
  }
  EXPECT_EQ(users.Read(L"Backup (2013-05-02 10,20,30).qzreg") +
                users.Read(L"Backup (2013-05-03 10,20,30).reg"),
            "user'suser's");
  // The next test's fixture erases the folder, which leaves links alone.
  for (const auto& each : kLinked) support::RemoveLinkOnHost(each.link);
}

// Another program holds one file of the pair open: the pair stays as it was, and the user reads
// which file it was. Under Wine a rename over a file that is open unshared is denied, as on
// Windows, and reading one gives a sharing violation; a backup with an item whose exact form is
// garbled has both old files read, to take that item over.
TEST_F(HivescrubTest, DeleteAndUpdateNamesTheFileInUseAndLeavesThePair) {
  const std::wstring pair = win::JoinPath(kBackups, L"Backup (2013-05-01 10,20,30)");
  const struct {
    const wchar_t* held_one;
    const wchar_t* exact_form;
    std::wstring why;
  } kCases[] = {
      {L".reg", L"", L"Access to this file was denied: another program may be using it."},
      {L".qzreg", L"", L"Another program is using this file."},
      {L".reg", L"|raw:1:zz;", L"Another program is using this file."},
  };
  for (const auto& [held_one, exact_form, why] : kCases) {
    PlantBackup(L"Backup (2013-05-01 10,20,30)", L"HKEY_CURRENT_USER|Software\\Held|a|b|Low|Fonts" +
                                                     std::wstring(exact_form) + L"\r\n");
    const std::string reg = support::Content(pair + L".reg");
    const std::string annotated = support::Content(pair + L".qzreg");
    const App app(L"hivescrub");
    const Window manager = OpenRestoreManager(app);
    manager.ListView().WaitRowCount(1);
    manager.Find(Text::CheckAll).Click();
    for (const UINT key : {VK_F6, VK_F7, VK_F8}) manager.Press(key);
    support::HeldOpen held(pair + held_one);
    PickFromBar(app, manager, Text::Options, L"&Delete && Update");
    if (*exact_form == 0) {
      app.WaitMessage().Screenshot(win::Format(L"hivescrub-in-use{}", held_one));
    }
    EXPECT_EQ(app.AnswerMessage(),
              L"The backup could not be written anew. The backup files were "
              L"left as they were.\r\n\r\n" +
                  pair + held_one + L"\r\n" + why);
    held.Release();
    EXPECT_TRUE(support::Content(pair + L".reg") == reg) << held_one << exact_form;
    EXPECT_TRUE(support::Content(pair + L".qzreg") == annotated) << held_one << exact_form;
    manager.Close();
    Main(app).Close();
    EXPECT_EQ(app.WaitExit(), 0u);
  }
}

TEST_F(HivescrubTest, RestoreManagerJumpsToAKeyAndHasHiddenDeleteCommands) {
  const Planted default_value{User(L"Jump\\Deep"), L"", L"text"};
  const Planted other{default_value.key, L"other", L"stays"};
  Plant({default_value, other});
  PlantBackup(L"A", L"HKEY_CURRENT_USER|Software\\Jump\\Deep|@||Low|Fonts\r\n");
  const App app(L"hivescrub");
  const Window manager = OpenRestoreManager(app);
  manager.Find(Text::CheckAll).Click();
  for (const UINT key : {VK_F6, VK_F7, VK_F8}) manager.Press(key);
  manager.OpenMenu(Text::Options);
  app.MenuItems();
  support::ScreenshotOfDesktop(L"hivescrub-restore-manager-menu");
  app.PickMenu(L"&Delete && Update");
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::OperationFinished));
  EXPECT_TRUE(other.IsThere() && !default_value.IsThere());
  EXPECT_EQ(LoadBackup(ListBackups(kBackups).at(0).path)->items.at(0).risk_level, L"Deleted");

  manager.ListView().SelectRow(0);
  PickFromBar(app, manager, Text::Options, Text::JumpToRegistryEditor);
  const App editor = App::Attach(L"regedit.exe");
  const Window tree = editor.WaitWindow().Tree();
  WaitUntil([&] { return tree.SelectedRow() >= 0 && tree.Cells(tree.SelectedRow())[0] == L"Deep"; },
            "the key is selected");
}

}  // namespace
}  // namespace registry_cleaner
