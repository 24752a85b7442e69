#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/fixture.h"
#include "apps/cleaners/frame/statistics.h"
#include "apps/cleaners/shortcuts/shortcut_rules.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/window_size.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/text.h"

namespace cleaners {
namespace {

namespace one_click = common::one_click;
using common::Text;
using one_click::kShortcuts;
using support::Names;
using support::PlantShortcut;
using support::WaitUntil;
using support::Window;
using State = controls::skin::State;
using LinkmenderTest = CleanerTest;

constexpr wchar_t kGone[] = L"C:\\Games\\Gone\\game.exe";

TEST_F(LinkmenderTest, RulesSpareWindowsTheOtherProgramFolderAndOtherUsersVariables) {
  const Exceptions exceptions;
  ShortcutRules rules(exceptions);
  const support::TempTree app(L"C:\\Program Files\\App");
  app.Write(L"app.exe");
  EXPECT_TRUE(rules.CheckPath(win::Environment(L"systemroot") + L"\\gone.exe"));
  EXPECT_TRUE(rules.CheckPath(L"C:\\Program Files (x86)\\App\\app.exe"));
  EXPECT_FALSE(rules.CheckPath(L"C:\\Program Files (x86)\\App\\gone.exe"));

  // The shell keeps the text of a target that it is given with a variable in it.
  const support::TempTree other(L"C:\\users\\Other");
  const support::TempTree own(win::JoinPath(win::Environment(L"USERPROFILE"), L"Mine"));
  const auto broken = [&](const support::TempTree& tree, const wchar_t* target) {
    return rules.Judge(*win::QueryFile(tree.Shortcut(L"a.lnk", target))).has_value();
  };
  constexpr wchar_t kWithVariable[] = L"C:\\users\\%USERNAME%\\gone.exe";
  EXPECT_TRUE(broken(own, kWithVariable));
  EXPECT_FALSE(broken(other, kWithVariable));
  EXPECT_FALSE(broken(other, (own / L"gone.doc").c_str()));
  EXPECT_TRUE(broken(other, kGone));

  const support::ExtraDrive second;
  EXPECT_FALSE(rules.IsOffLimits(second / L"Users"));
  support::PlantFile(second / L"Windows\\System32\\config\\SYSTEM");
  EXPECT_TRUE(rules.IsOffLimits(second / L"Users"));
  EXPECT_FALSE(rules.IsOffLimits(second / L"Data"));
  EXPECT_FALSE(rules.IsOffLimits(L"C:\\Users"));
}

TEST_F(LinkmenderTest, OnADriveFullOfTrapsTheHiddenBuildRemovesExactlyTheBrokenOnes) {
  const support::ExtraDrive drive(L'D'), share(L'F', DRIVE_REMOTE);
  const Names broken = {PlantShortcut(drive / L"root.lnk", kGone),
                        PlantShortcut(drive / L"\u5199\u771F\\\u0444.LNK", L"D:\\gone.doc")};
  const Names kept = {PlantShortcut(drive / L"file.lnk", support::PlantFile(drive / L"a.doc")),
                      PlantShortcut(drive / L"folder.lnk", L"C:\\users"),
                      PlantShortcut(drive / L"absent drive.lnk", L"Q:\\photos\\a.jpg"),
                      PlantShortcut(drive / L"offline.lnk", L"\\\\server\\share\\a.doc"),
                      PlantShortcut(drive / L"hidden.lnk", kGone),
                      PlantShortcut(drive / L"in use.lnk", kGone),
                      PlantShortcut(drive / L"Keep\\a.lnk", kGone),
                      PlantShortcut(drive / L"$RECYCLE.BIN\\a.lnk", kGone),
                      PlantShortcut(share / L"work\\a.lnk", kGone),
                      support::PlantFile(drive / L"damaged.lnk", "no shortcut")};
  support::Must(win::SetAttributes(drive / L"hidden.lnk", FILE_ATTRIBUTE_SYSTEM));
  const support::HeldOpen held(drive / L"in use.lnk");
  support::PlantLink(drive / L"out", share / L"work");
  support::PlantLink(drive / L"Keep\\back", drive.root());
  support::PlantFile(InSuite(L"exp.ini"), "C:\\\r\n\r\nd:\\keep\r\n");
  support::Must(common::SaveListFile(InSuite(L"deftype.ini"), Names(64, L"False")));
  kShortcuts.SendFix();

  support::App app(L"linkmender-quiet");
  support::WaitUntil([] { return kShortcuts.IsDone(); }, "the scan is done");
  EXPECT_EQ(one_click::kShortcutCount.Read(), L"2");
  EXPECT_EQ(statistics::kTotalScans.Read(), L"2");
  EXPECT_EQ(statistics::kObjectsFound.Read(), L"2");
  EXPECT_TRUE(app.Windows().empty());

  // The footer's X only hides the window, as OK does, so the one-click scan can still order a fix.
  for (const std::wstring& button : {std::wstring(L"X"), TextOf(Text::Ok)}) {
    one_click::kWindowState.Remove();
    kShortcuts.SendShow();
    const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
    // No taskbar button, yet the interactive build's title bar.
    EXPECT_NE(GetWindow(window.hwnd(), GW_OWNER), nullptr);
    EXPECT_EQ(GetWindowLongW(window.hwnd(), GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW), 0);
    EXPECT_NE(GetWindowLongW(window.hwnd(), GWL_STYLE) & WS_MINIMIZEBOX, 0);
    window.Screenshot(L"linkmender-quiet");
    window.Find(button).Click();
    ExpectRestoreAskedBeforeItGoes(window);
  }

  one_click::kWindowState.Remove();
  kShortcuts.SendFix();
  EXPECT_EQ(app.WaitExit(), 0u);
  for (const auto& path : broken) EXPECT_FALSE(win::Exists(path)) << testing::PrintToString(path);
  for (const auto& path : kept) EXPECT_TRUE(win::Exists(path)) << testing::PrintToString(path);
  EXPECT_EQ(one_click::kWindowState.Read(L""), L"NORM");
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 1u + 2);
}

// The shell's shortcut writer takes no path beyond 260 characters, so the shortcut is moved there.
std::wstring PlantDeepShortcut(const support::ExtraDrive& drive, const std::wstring& deep) {
  const std::wstring shallow = PlantShortcut(drive / L"s\\shallow.lnk", kGone);
  support::Must(win::CreateFolders(win::ParentFolder(deep)));
  support::Must(win::Status::Of(
      MoveFileW(win::ExtendedPath(shallow).c_str(), win::ExtendedPath(deep).c_str())));
  return deep;
}

Window ScanDriveD(const support::App& app) {
  const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
  const Window drives = window.ListView();
  drives.SetRowChecked(0, false);
  drives.SetRowChecked(1, true);
  window.Find(Text::CleanerNext).Click();
  window.Find(Text::FixErrors);
  return window;
}

TEST_F(LinkmenderTest, RecyclesAShortcutDeeperThanTheShellsLimit) {
  const support::ExtraDrive drive;
  const std::wstring deep = PlantDeepShortcut(
      drive, drive / (L"s\\" + std::wstring(120, L'x') + L'\\' + std::wstring(120, L'y') + L'\\' +
                      std::wstring(40, L'z') + L"\\deep.lnk"));
  ASSERT_EQ(deep.size(), 296u);
  const std::wstring shallow = PlantShortcut(drive / L"s\\b.lnk", kGone);
  const uint64_t in_bin = win::QueryRecycleBin()->items;
  support::App app(L"linkmender");
  const Window window = ScanDriveD(app);
  EXPECT_EQ(window.ListView().RowCount(), 2);
  window.Find(Text::FixErrors).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(app.HasMessage());
  EXPECT_FALSE(win::Exists(deep));
  EXPECT_FALSE(win::Exists(shallow));
  EXPECT_EQ(win::QueryRecycleBin()->items, in_bin + 2);
}

TEST_F(LinkmenderTest, AShortcutTooDeepEvenInShortFormIsDestroyedWhenTheUserAgrees) {
  const support::ExtraDrive drive;
  const std::wstring deep =
      PlantDeepShortcut(drive, drive / (win::Join(Names(30, L"abcdefghij"), L"\\") + L"\\a.lnk"));
  support::App app(L"linkmender");
  ScanDriveD(app).Find(Text::FixErrors).Click();
  EXPECT_NE(app.AnswerMessage(IDYES).find(L"Its path is too long."), std::wstring::npos);
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(win::Exists(deep));
}

// Deep down, a broken shortcut shares its 8.3 form with a working one of the user's, and the form
// leads to the working one: that is not recycled in its place, and the user is told why.
TEST_F(LinkmenderTest, RecyclesNoWorkingShortcutByASharedShortForm) {
  const support::ExtraDrive drive;
  const std::wstring deep =
      drive / (L"s\\" + std::wstring(120, L'x') + L'\\' + std::wstring(120, L'y'));
  support::Must(win::CreateFolders(deep));
  const auto [one, other] = support::SharedShortForm(deep, L"Game", L".lnk");
  // Replaced where they lie, so that the one that the form reaches stays the same.
  support::PlantFile(one);
  support::PlantFile(other);
  const bool one_is_reached = *win::QueryFileId(win::ShortPath(one)) == *win::QueryFileId(one);
  const std::wstring working = one_is_reached ? one : other;
  const std::wstring broken = one_is_reached ? other : one;
  const std::wstring game = support::PlantFile(drive / L"Games\\game.exe");
  for (const auto& [path, target] :
       {std::pair(working, game), std::pair(broken, std::wstring(kGone))}) {
    const std::wstring shallow = PlantShortcut(drive / L"s\\shallow.lnk", target);
    support::Must(
        win::Status::Of(MoveFileExW(win::ExtendedPath(shallow).c_str(),
                                    win::ExtendedPath(path).c_str(), MOVEFILE_REPLACE_EXISTING)));
  }
  ASSERT_EQ(*win::QueryFileId(win::ShortPath(broken)), *win::QueryFileId(working));
  const uint64_t in_bin = win::QueryRecycleBin()->items;
  support::App app(L"linkmender");
  const Window window = ScanDriveD(app);
  EXPECT_EQ(window.ListView().RowCount(), 1);
  window.Find(Text::FixErrors).Click();
  EXPECT_NE(app.AnswerMessage(IDNO).find(L"the short form that would fit leads to another file"),
            std::wstring::npos);
  EXPECT_EQ(app.AnswerMessage(), L"[ 1] Files not Removed: kept at your request.");
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_TRUE(win::Exists(working));
  EXPECT_TRUE(win::Exists(broken));
  EXPECT_EQ(win::QueryRecycleBin()->items, in_bin);
}

TEST_F(LinkmenderTest, AnOrderedFixCountsOnlyWhatWentAndSaysWhatItLeft) {
  const support::ExtraDrive drive;
  const std::wstring gone = PlantShortcut(drive / L"a.lnk", kGone);
  const std::wstring held = PlantShortcut(drive / L"held.lnk", kGone);
  ExceptDriveC();
  support::App app(L"linkmender-quiet");
  support::WaitUntil([] { return kShortcuts.IsDone(); }, "the scan is done");
  EXPECT_EQ(one_click::kShortcutCount.Read(), L"2");

  const support::HeldOpen in_use(held);
  kShortcuts.SendFix();
  ExpectPartlyFixed(app, kShortcuts, 1, 1);
  EXPECT_FALSE(win::Exists(gone));
  EXPECT_TRUE(win::Exists(held));
}

TEST_F(LinkmenderTest, AnOrderedFixOfNothingTickedLeavesAllThatWasFound) {
  const support::ExtraDrive drive;
  const Names found = {PlantShortcut(drive / L"a.lnk", kGone),
                       PlantShortcut(drive / L"b.lnk", kGone)};
  ExceptDriveC();
  support::App app(L"linkmender-quiet");
  support::WaitUntil([] { return kShortcuts.IsDone(); }, "the scan is done");
  kShortcuts.SendShow();
  const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
  const Window list = window.ListView();
  for (const int row : {0, 1}) list.SetRowChecked(row, false);
  window.Find(Text::Ok).Click();

  kShortcuts.SendFix();
  ExpectPartlyFixed(app, kShortcuts, 0, 2);
  for (const auto& path : found) EXPECT_TRUE(win::Exists(path)) << testing::PrintToString(path);
}

TEST_F(LinkmenderTest, RecyclesTheTickedShortcutsAndEnds) {
  const support::ExtraDrive drive;
  const std::wstring ticked = PlantShortcut(drive / L"Desktop\\Game.lnk", kGone);
  const std::wstring unticked = PlantShortcut(drive / L"Desktop\\Notes.lnk", L"D:\\notes.txt");
  const std::wstring locked = PlantShortcut(drive / L"Desktop\\Report.lnk", L"D:\\report.doc");
  const uint64_t in_bin = win::QueryRecycleBin()->items;
  kShortcuts.SendFix();

  support::App app(L"linkmender");
  const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
  const Window drives = window.ListView();
  EXPECT_TRUE(drives.IsRowChecked(0));
  EXPECT_FALSE(drives.IsRowChecked(1));
  window.Screenshot(L"linkmender-drives");
  drives.SetRowChecked(0, false);
  EXPECT_FALSE(window.Find(Text::CleanerNext).IsEnabled());
  drives.SetRowChecked(1, true);
  window.Find(Text::CleanerNext).Click();

  const Window fix = window.Find(Text::FixErrors);
  const Window list = window.ListView();
  EXPECT_EQ(list.Cells(list.FindRow(L"Game.lnk")), (Names{L"Game.lnk", kGone, L"D:\\Desktop"}));
  list.SetRowChecked(list.FindRow(L"Notes.lnk"), false);
  window.Screenshot(L"linkmender-results");
  const support::HeldOpen held(locked);
  fix.Click();
  EXPECT_EQ(app.AnswerMessage(), L"[ 1] Files not Removed may be in use...");
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(win::Exists(ticked));
  EXPECT_TRUE(win::Exists(unticked));
  EXPECT_EQ(win::QueryRecycleBin()->items, in_bin + 1);
}

// Both builds are as large as their design says, frame included, under any title bar; the footer
// goes along with the client that the frame leaves.
TEST_F(LinkmenderTest, BothBuildsTakeTheirSizeWithTheFrame) {
  for (const bool taller : {false, true}) {
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (quiet ? "quiet" : "interactive") << (taller ? ", taller caption" : ""));
      const support::App app(quiet ? L"linkmender-quiet" : L"linkmender");
      if (quiet) {
        WaitUntil([] { return kShortcuts.IsDone(); }, "the scan is done");
        kShortcuts.SendShow();
      }
      const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
      support::ExpectWindowSize(window, 11850, 9495);
      RECT client, close = window.Find(L"X").Bounds();
      GetClientRect(window.hwnd(), &client);
      if (taller) {
        EXPECT_EQ(client.bottom, support::TallerCaption::ClientHeight(9495));
      }
      MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&close), 2);
      EXPECT_LT(close.bottom, client.bottom);
      EXPECT_GT(close.bottom, client.bottom - 24);
      if (!quiet) window.Screenshot(taller ? L"linkmender-taller-caption" : L"linkmender-start");
    }
  }
}

TEST_F(LinkmenderTest, AllStartsDownAndTheArrowKeysPassTheFocusAlongTheFooter) {
  const support::ExtraDrive drive;
  PlantShortcut(drive / L"a.lnk", kGone);
  support::App app(L"linkmender");
  const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
  window.ListView().SetRowChecked(0, false);
  window.ListView().SetRowChecked(1, true);
  window.Find(Text::CleanerNext).Click();
  window.Find(Text::FixErrors);

  const Window all = window.Find(Text::All);
  const Window list = window.ListView();
  EXPECT_TRUE(all.IsChecked());
  EXPECT_TRUE(list.IsRowChecked(0));
  all.Click();
  EXPECT_FALSE(all.IsChecked());
  EXPECT_FALSE(list.IsRowChecked(0));
  all.Click();
  EXPECT_TRUE(list.IsRowChecked(0));

  // The minimise button's caption is its glyph.
  window.TabTo(Text::Exit);
  for (const auto& [key, then] : {std::pair(VK_RIGHT, L"0"), std::pair(VK_DOWN, L"X"),
                                  std::pair(VK_LEFT, L"0"), std::pair(VK_UP, L"Exit")}) {
    window.Press(key);
    EXPECT_EQ(window.Focused().Text(), then);
  }
  window.Find(L"0").Click();
  support::WaitUntil([&] { return IsIconic(window.hwnd()) != FALSE; }, "minimised");
}

TEST_F(LinkmenderTest, AShortcutThatCannotBeRecycledIsDestroyedOnlyWhenTheUserAgrees) {
  const support::ExtraDrive drive;
  const support::NoRecycleBin no_bin;
  const std::wstring shortcut = PlantShortcut(drive / L"Game.lnk", kGone);
  support::App app(L"linkmender");
  ScanDriveD(app).Find(Text::FixErrors).Click();
  app.AnswerMessage(IDNO);
  EXPECT_EQ(app.AnswerMessage(), L"[ 1] Files not Removed: kept at your request.");
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_TRUE(win::Exists(shortcut));
}

TEST_F(LinkmenderTest, AFixInMidScanRemovesNothing) {
  const support::ExtraDrive first(L'D'), slow(L'E');
  const std::wstring broken = PlantShortcut(first / L"a.lnk", kGone);
  PlantManyFolders(slow);
  ExceptDriveC();
  support::App app(L"linkmender-quiet");
  support::WaitUntil([] { return one_click::kShortcutCount.Read() == L"1"; }, "it is found");
  kShortcuts.SendFix();
  const DWORD exit_code = app.WaitExit();
  // How far the scan came depends on the machine. What it had found stays, and is left.
  const bool scanned = kShortcuts.IsDone();
  EXPECT_EQ(win::Exists(broken), !scanned);
  EXPECT_EQ(exit_code, scanned ? 0u : DWORD{one_click::kExitPartlyFixed});
  EXPECT_EQ(one_click::kWindowState.Read(L""), L"NORM");
}

// Shows the bar, which nothing in the program does.
void RevealSideBar(const Window& window) {
  const auto reveal = [](HWND child, LPARAM) -> BOOL {
    if (!FindWindowExW(child, nullptr, nullptr, L"Welcome")) return TRUE;
    ShowWindow(child, SW_SHOW);
    return FALSE;
  };
  EnumChildWindows(window.hwnd(), reveal, 0);
}

TEST_F(LinkmenderTest, TheSidePagesKeepTheJunkCleanersTicksAndSteerTheScan) {
  const support::ExtraDrive drive;
  const std::wstring chosen = PlantShortcut(drive / L"Chosen\\a.lnk", kGone);
  const std::wstring other = PlantShortcut(drive / L"Other\\b.lnk", kGone);
  Names ticks(64, L"False");
  support::Must(common::SaveListFile(InSuite(L"deftype.ini"), ticks));
  const uint64_t in_bin = win::QueryRecycleBin()->items;

  support::App app(L"linkmender");
  const Window window = app.WaitWindow(L"Broken Shortcut Cleaner");
  EXPECT_FALSE(window.Has(L"Welcome"));
  RevealSideBar(window);
  window.Find(L"Results").Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::NoResultsToShow));
  for (const std::wstring page : {L"Welcome", L"About", L"Status", L"Settings"}) {
    window.Find(page).Click();
    window.Screenshot(L"linkmender-" + win::ToLower(page));
  }
  EXPECT_EQ(window.ListView().RowCount(), 55);
  window.ListView().SetRowChecked(0, true);
  ticks[0] = L"True";
  support::WaitUntil([&] { return SuiteList(L"deftype.ini") == ticks; }, "the tick is stored");
  window.FindClass(L"SysTabControl32").Select(Text::OtherOptions);
  window.Find(Text::PermanentlyDeleteFiles).Click();
  // The option pages have skin buttons; the scan page has the older push button.
  window.FindClass(L"SysTabControl32").Select(Text::CustomTypes);
  window.ListBox().Hover();
  WaitUntil([&] { return ShowsSkinFace(window.Find(L"Add"), SkinLook(), State::kUp, false); },
            "a glossy picture button on an option page");

  window.Find(L"Scan Type").Click();
  window.Screenshot(L"linkmender-scan-choice");
  window.Find(L"Custom Scan (Select Location)").Click();
  app.AnswerFileDialog(drive / L"Chosen");
  window.Screenshot(L"linkmender-scan");
  const Window start = window.Find(Text::StartScan);
  window.ListView().Focus();
  window.ListView().Hover();
  const OlderButton::Args older = OlderLook({}, {});
  WaitUntil([&] { return support::ShowsOlderFaceAtRest(start, older.style, older.back); },
            "the scan page's own button an older push button");
  start.Click();
  window.Find(Text::FixErrors).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_FALSE(win::Exists(chosen));
  EXPECT_TRUE(win::Exists(other));
  EXPECT_EQ(win::QueryRecycleBin()->items, in_bin);
}

TEST_F(LinkmenderTest, AnAutomaticRunCleansOnlyTheSystemDrive) {
  const support::ExtraDrive drive;
  const support::TempTree on_c;
  on_c.Shortcut(L"a.lnk", kGone);
  const std::wstring elsewhere = PlantShortcut(drive / L"b.lnk", kGone);
  EXPECT_EQ(support::App(L"linkmender", {L"auto"}).WaitExit(), 0u);
  EXPECT_FALSE(on_c.Has(L"a.lnk"));
  EXPECT_TRUE(win::Exists(elsewhere));
}

}  // namespace
}  // namespace cleaners
