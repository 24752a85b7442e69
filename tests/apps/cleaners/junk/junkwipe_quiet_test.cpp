/*
 * Runs the quiet junk scan as a program of its own and steers it from outside through
 * one_click::kJunk. Most tests plant files and lists, start the app, wait until it is done and
 * then send an order to fix, show or skip. The planting has to come before the start, because the
 * scan begins by itself. Afterwards the outcome tells what was removed and what is left, while
 * counters such as kJunkHandled tell how far the work came, so the two can differ.
 */
#include "apps/cleaners/frame/fixture.h"
#include "apps/cleaners/frame/statistics.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "win/exists.h"

namespace cleaners {
namespace {

namespace one_click = common::one_click;
using common::Text;
using one_click::kJunk;
using support::Names;
using JunkwipeQuietTest = CleanerTest;

void WaitDone() {
  support::WaitUntil([] { return kJunk.IsDone(); }, "the scan is done");
}

TEST_F(JunkwipeQuietTest, OnADriveFullOfTrapsExactlyTheJunkGoes) {
  // The removable drive is scanned along with D:, the network share is not: its file must survive
  // although a link in D:\Temp leads to it.
  const support::ExtraDrive drive(L'D'), stick(L'E', DRIVE_REMOVABLE), share(L'F', DRIVE_REMOTE);
  const std::wstring deep = support::LongFolderName();
  const Names junk = {
      L"root.tmp",          L"docs\\twice.tx~",    L"docs\\read-only.BAK",
      L"docs\\lonely.LOG1", L"docs\\user.mine",    L"\u5199\u771F\\\u0444\u0430\u0439\u043B.old",
      deep + L"\\deep.tmp", L"Temp\\anything.doc", L"Temp\\sub\\more.xls",
      L"Prefetch\\APP.PF",  L"Recovery2\\a.tmp"};
  const Names kept = {L"docs\\letter.doc",    L"docs\\letter.tmp.doc",     L"docs\\hive.dat",
                      L"docs\\hive.dat.LOG1", L"docs\\in use.log",         L"docs\\font.pf",
                      deep + L"\\deep.doc",   L"Temp2\\letter.doc",        L"Templates\\letter.dot",
                      L"Keep\\notes.bak",     L"$Recycle.Bin\\binned.tmp", L"Recovery\\boot.sdi"};
  for (const Names& names : {junk, kept}) {
    for (const std::wstring& name : names) support::PlantFile(drive / name);
  }
  support::PlantFile(drive / L"docs\\empty.doc", "");
  // 3 << 19 is 1,572,864 bytes, exactly the 1.50 MB expected below; the few bytes of the other
  // files vanish in the rounding.
  support::PlantSparseFile(stick / L"big.dmp", 3 << 19);
  const std::wstring outside = support::PlantFile(share / L"work\\outside.tmp");
  support::PlantLink(drive / L"Temp\\out", share / L"work");
  // This link leads back to the root, so a scan that followed it would go round in circles or
  // count files twice.
  support::PlantLink(drive / L"docs\\back", drive.root());
  support::Must(win::SetAttributes(drive / L"docs\\read-only.BAK", FILE_ATTRIBUTE_READONLY));
  const auto in_use = win::File::Open(drive / L"docs\\in use.log");
  // The first entry takes C: out of the scan, the blank line must do no harm, and "d:\keep" has to
  // protect "Keep" despite its case.
  support::PlantFile(InSuite(L"exp.ini"), "C:\\\r\n\r\nd:\\keep\r\n");
  support::PlantFile(InSuite(L"usertype.ini"), "*.mine\r\n");
  kJunk.SendFix();

  const std::wstring temp = win::Environment(L"TEMP");
  // The app inherits its environment when it starts, so TEMP is changed just around that moment.
  // It makes D:\Temp the temporary folder, where even .doc and .xls files are junk.
  SetEnvironmentVariableW(L"TEMP", L"D:\\Temp");
  support::App app(L"junkwipe-quiet");
  SetEnvironmentVariableW(L"TEMP", temp.c_str());
  WaitDone();
  // 11 names in junk, big.dmp and the log in use make 13.
  EXPECT_EQ(one_click::kJunkCount.Read(), L"13");
  EXPECT_EQ(one_click::kJunkMegabytes.Read(), L"1.50");
  EXPECT_EQ(statistics::kObjectsFound.Read(), L" 13");
  EXPECT_EQ(statistics::kTotalScans.Read(), L" 1");
  EXPECT_TRUE(app.Windows().empty());

  kJunk.SendFix();
  // The file in use stays, and is not counted as fixed.
  ExpectPartlyFixed(app, kJunk, 12, 1);
  // One byte for each of the 11 planted junk files, plus big.dmp; the byte of the log in use is
  // not counted.
  EXPECT_EQ(kJunk.ReadOutcome()->bytes_removed, 11u + (3 << 19));
  const auto exists = [&](const std::wstring& name) { return win::Exists(drive / name); };
  for (const auto& name : junk) EXPECT_FALSE(exists(name)) << testing::PrintToString(name);
  for (const auto& name : kept) EXPECT_TRUE(exists(name)) << testing::PrintToString(name);
  EXPECT_TRUE(exists(L"docs\\empty.doc"));
  EXPECT_TRUE(win::Exists(outside));
  EXPECT_FALSE(win::Exists(stick / L"big.dmp"));
  EXPECT_EQ(one_click::kJunkToRemove.Read(), L"13");
  EXPECT_EQ(one_click::kJunkHandled.Read(), L"13");
  // A header and one line for each file removed.
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 1u + 12);
  EXPECT_EQ(one_click::kWindowState.Read(L""), L"");
}

TEST_F(JunkwipeQuietTest, ShowsItsResultsAndSparesWhatTheUserUnticks) {
  const support::ExtraDrive drive;
  support::PlantSparseFile(drive / L"Work\\budget.bak", 2'345'678);
  support::PlantFile(drive / L"Work\\setup.log");
  ExceptDriveC();
  support::App app(L"junkwipe-quiet");
  WaitDone();
  // A second instance leaves at once while the first keeps running.
  EXPECT_EQ(support::App(L"junkwipe-quiet").WaitExit(), 0u);

  kJunk.SendShow();
  const support::Window window = app.WaitWindow(L"junkwipe");
  const support::Window list = window.ListView();
  window.Screenshot(L"junkwipe-quiet");
  // The results start out ticked, so All unticks them, and then setup.log alone is ticked again.
  window.Find(Text::All).Click();
  list.SetRowChecked(list.FindRow(L"setup.log"), true);
  window.Close();
  ExpectRestoreAskedBeforeItGoes(window);

  kJunk.SendFix();
  EXPECT_EQ(app.WaitExit(), one_click::kExitPartlyFixed);
  EXPECT_TRUE(win::Exists(drive / L"Work\\budget.bak"));
  EXPECT_FALSE(win::Exists(drive / L"Work\\setup.log"));
  EXPECT_EQ(one_click::kJunkToRemove.Read(), L"1");
  EXPECT_EQ(one_click::kJunkHandled.Read(), L"1");
  const auto outcome = kJunk.ReadOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->removed, 1u);
  EXPECT_EQ(outcome->left, 1u) << "what the user keeps is still there";
}

TEST_F(JunkwipeQuietTest, AFileThatIsOpenedAfterTheScanStaysAndIsNotCountedAsFixed) {
  const support::ExtraDrive drive;
  const std::wstring gone = support::PlantFile(drive / L"a.tmp", "12345");
  const std::wstring held = support::PlantFile(drive / L"b.tmp", "123");
  ExceptDriveC();
  support::App app(L"junkwipe-quiet");
  WaitDone();
  // Held only after the scan is done, so the file is among the two found and fails at the removal.
  const support::HeldOpen in_use(held);
  kJunk.SendFix();
  ExpectPartlyFixed(app, kJunk, 1, 1);
  EXPECT_EQ(kJunk.ReadOutcome()->bytes_removed, 5u);
  EXPECT_EQ(one_click::kJunkHandled.Read(), L"2");  // still the progress
  EXPECT_FALSE(win::Exists(gone));
  EXPECT_TRUE(win::Exists(held));
}

TEST_F(JunkwipeQuietTest, WithNoTypeTickedItIsDoneAtOnceAndStillExits) {
  // With "False" on all 64 lines no type is left to look for.
  support::Must(common::SaveListFile(InSuite(L"deftype.ini"), Names(64, L"False")));
  support::App app(L"junkwipe-quiet");
  EXPECT_TRUE(app.WaitMessage().Has(Text::NoFileTypeChecked));
  EXPECT_TRUE(kJunk.IsDone());
  EXPECT_EQ(one_click::kJunkCount.Read(), L"0");
  kJunk.SendSkip();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(one_click::kWindowState.Read(L""), L"NORM");
}

TEST_F(JunkwipeQuietTest, WithUnreadableExceptionsItTakesNothing) {
  const support::ExtraDrive drive;
  const std::wstring kept = support::PlantFile(drive / L"Keep\\a.bak");
  // The file stays held until the test ends, so the app can't learn that "Keep" is protected and
  // has to leave a.bak alone.
  const support::HeldOpen held(support::PlantFile(InSuite(L"exp.ini"), "Keep\r\n"));
  support::App app(L"junkwipe-quiet");
  EXPECT_TRUE(app.WaitMessage().HasContaining(L"exp.ini"));
  EXPECT_TRUE(kJunk.IsDone());
  kJunk.SendFix();
  app.WaitExit();
  EXPECT_TRUE(win::Exists(kept));
}

TEST_F(JunkwipeQuietTest, InMidScanItShowsItselfAndFixesWhatItHasFoundSoFar) {
  const support::ExtraDrive first(L'D'), slow(L'E'), last(L'F');
  const std::wstring early = support::PlantFile(first / L"early.tmp");
  // The many folders on E: keep the scan busy between the early file on D: and the late one on F:,
  // so that the order arrives in mid-scan.
  PlantManyFolders(slow);
  const std::wstring late = support::PlantFile(last / L"late.tmp");
  ExceptDriveC();
  kJunk.SendShow();
  support::App app(L"junkwipe-quiet");
  support::WaitUntil([] { return one_click::ReadCount(one_click::kJunkCount) > 0; },
                     "one is found");
  kJunk.SendFix();
  EXPECT_EQ(app.WaitExit(), 0u);

  // The app has taken the order and cleared it.
  EXPECT_EQ(kJunk.command.Read(), L"");
  EXPECT_FALSE(win::Exists(early));
  // How far the scan came depends on the machine.
  const std::wstring removed = win::Exists(late) ? L"1" : L"2";
  EXPECT_EQ(one_click::kJunkToRemove.Read(), removed);
  EXPECT_EQ(one_click::kJunkHandled.Read(), removed);
}

}  // namespace
}  // namespace cleaners
