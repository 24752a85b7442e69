/*
 * Drives the junkwipe window as a user would, from the drives through the scan to the results, and
 * checks what is left on the disk, in the Recycle Bin, in the log and in the statistics. The
 * fixture's helpers build on each other: Start leads to the status page, ScanToResults on to the
 * list, and ScanToAskForEach sets the options before that. Questions are answered in the order in
 * which the app asks them. Several tests change the disk between the scan and the removal, or
 * while a question is open, and then read the reason for each file left from the closing box.
 */
#include <windows.h>

#include <commctrl.h>

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/fixture.h"
#include "apps/cleaners/frame/statistics.h"
#include "apps/cleaners/junk/splash_window.h"
#include "support/driver.h"
#include "support/host_moves.h"
#include "support/seams.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/text.h"
#include "win/walk.h"

namespace cleaners {
namespace {

using common::Text;
using support::Names;
using support::Window;

class JunkwipeTest : public CleanerTest {
 protected:
  // Up to the status page, with only D: ticked.
  Window Start() {
    // A loop may call Start again: emplace destroys the App of the round before, then starts a new
    // one.
    app_.emplace(L"junkwipe");
    const Window window = app_->WaitWindow(L"junkwipe");
    // Row 0 is C:, so the scan leaves the real system drive alone.
    window.ListView().SetRowChecked(0, false);
    window.Find(Text::CleanerNext).Click();
    return window;
  }

  static Window ScanToResults(const Window& window) {
    window.Find(Text::StartScan).Click();
    // The calls to Find whose result is dropped serve as waits: New Scan is there when the scan is
    // over, and Delete Selected Files when the results page is up.
    window.Find(Text::NewScan);
    window.Find(Text::CleanerNext).Click();
    window.Find(Text::DeleteSelectedFiles);
    return window.ListView();
  }

  static void ShowTab(const Window& window, Text tab) {
    window.FindClass(L"SysTabControl32").Select(tab);
  }

  // Set to delete for good and to ask before each file: the results of the scan, by folder, all
  // ticked.
  static Window ScanToAskForEach(const Window& window, int rows) {
    window.Find(Text::CleanerOption).Click();
    ShowTab(window, Text::OtherOptions);
    window.Find(Text::ConfirmBeforeRemoving).Click();
    window.Find(Text::PermanentlyDeleteFiles).Click();
    window.Find(Text::CleanerOk).Click();
    const Window list = ScanToResults(window);
    list.WaitRowCount(rows);
    // Sorting by file name fixes the order of the questions, so that a.tmp is asked for before
    // b.tmp.
    list.ClickHeading(1);
    window.Find(Text::All).Click();
    return list;
  }

  // Lets "dir\a.tmp" go, the first that is asked for, and waits at the next question.
  void RemoveTheFirstAndWait(const Window& window) {
    window.Find(Text::DeleteSelectedFiles).Click();
    // The first Yes agrees to the removal as a whole, the second to the file itself.
    app_->AnswerMessage(IDYES);
    EXPECT_NE(app_->AnswerMessage(IDYES).find(L"dir\\a.tmp"), std::wstring::npos);
    // This question is left open on purpose. The run stands still at it, which gives the test time
    // to change the disk before the next AnswerMessage lets it go on.
    EXPECT_NE(app_->WaitMessage().Text().find(L"Confirm"), std::wstring::npos);
  }

  // Members are destroyed in reverse order, so the app goes before the drive it works on and the
  // seams that watch it.
  support::Seams seams_;
  support::ExtraDrive drive_;
  std::optional<support::App> app_;
};

TEST_F(JunkwipeTest, ScansTheTickedDriveAndRecyclesTheTickedFiles) {
  const support::TempTree on_c;
  // Junk by its name, but on a drive that is not ticked, so it must still be there at the end.
  on_c.Write(L"unasked.tmp");
  // The blank and the comma in the name test the quoting of the /select command further down.
  support::PlantFile(drive_ / L"Work\\a, b.tmp", std::string(999, 'x'));
  support::PlantSparseFile(drive_ / L"Work\\budget.bak", 1'572'864);
  support::PlantFile(drive_ / L"setup.log", std::string(1234, 'x'));
  support::PlantFile(drive_ / L"Work\\letter.doc");

  support::App app(L"junkwipe");
  const Window window = app.WaitWindow(L"junkwipe");
  const Window drives = window.ListView();
  EXPECT_EQ(drives.Column(), (Names{L"C:", L"D:"}));
  window.Screenshot(L"junkwipe-drives");
  drives.SetRowChecked(0, false);
  drives.SetRowChecked(1, false);
  // With no drive ticked there is nothing to scan, so the way on is barred.
  EXPECT_FALSE(window.Find(Text::CleanerNext).IsEnabled());
  drives.SetRowChecked(1, true);
  window.Find(Text::CleanerNext).Click();
  window.Screenshot(L"junkwipe-status");

  const Window list = ScanToResults(window);
  // 999 + 1,234 + 1,572,864 bytes are 1,575,097, which divided by 1,048,576 gives 1.50.
  EXPECT_TRUE(window.Has(L"1.50 MB"));
  list.ClickHeading(0);
  // The sizes sort as numbers; as text, "1,234" would come first and "999" last.
  EXPECT_EQ(list.Column(), (Names{L"999", L"1,234", L"1,572,864"}));
  EXPECT_EQ(list.Cells(1), (Names{L"1,234", L"setup.log", L"D:"}));
  list.RightClickRow(0);
  app.PickMenu(Text::OpenFileLocation);
  support::WaitUntil([&] { return seams_.Launched(L"/select,\"D:\\Work\\a, b.tmp\""); }, "shown");

  // Row 0 is the 999-byte file. A No leaves the three rows as they are, and the Yes after it takes
  // away this one alone.
  list.SetRowChecked(0, true);
  window.Find(Text::DeleteSelectedFiles).Click();
  app.AnswerMessage(IDNO);
  EXPECT_EQ(list.RowCount(), 3);
  window.Find(Text::DeleteSelectedFiles).Click();
  app.AnswerMessage(IDYES);
  list.WaitRowCount(2);
  window.Screenshot(L"junkwipe-results");
  EXPECT_TRUE(win::Exists(drive_ / L"setup.log"));
  // Escape in the list must not close the window, which is used further on.
  list.Press(VK_ESCAPE);

  window.Find(Text::All).Click();
  window.Find(Text::DeleteSelectedFiles).Click();
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::RemovalComplete));
  // What remains in the folder is letter.doc, which is no junk.
  EXPECT_EQ(win::ListFolder(drive_ / L"Work")->size(), 1u);
  EXPECT_TRUE(on_c.Has(L"unasked.tmp"));
  EXPECT_EQ(win::QueryRecycleBin()->items, 3u);
  EXPECT_EQ(statistics::kObjectsFound.Read(), L" 3");
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 3u + 3);

  window.Find(Text::LogFile).Click();
  support::WaitUntil([&] { return seams_.Launched(L"\"C:\\Suite\\junkwipe.Log\""); }, "opened");
  // The app started Notepad, not the test, so the test has to attach to it before it can end it.
  support::App::Attach(L"notepad.exe").Kill();
  window.Find(Text::ClearStatistics).Click();
  EXPECT_EQ(statistics::kLastScan.Read(), L"0");
  EXPECT_FALSE(win::Exists(InSuite(L"junkwipe.Log")));
  window.Find(Text::StartScan).Click();
  // A new scan would throw away the present results, so the app asks first; after the Yes, Cancel
  // ends it.
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::NewScanQuestion));
  window.Find(Text::CleanerCancel).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(JunkwipeTest, SettingsDecideWhatIsFoundAndAFileInUseIsReported) {
  for (const wchar_t* name : {L"a.tmp", L"b.mine", L"Keep\\c.bak", L"d.bak", L"in use.bak"}) {
    support::PlantFile(drive_ / name);
  }
  support::PlantFile(drive_ / L"empty.doc", "");
  const support::HeldOpen held(drive_ / L"in use.bak");
  // Noted before the removal, because files deleted for good must leave this number unchanged.
  const uint64_t in_bin = win::QueryRecycleBin()->items;

  const Window window = Start();
  window.Find(Text::CleanerOption).Click();
  // The types start out ticked, so All unticks them here and ticks them again after the scan has
  // been refused.
  window.Find(Text::All).Click();
  window.Find(Text::StartScan).Click();
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::NoFileTypeChecked));

  window.Find(Text::CleanerOption).Click();
  window.Find(Text::All).Click();
  // Row 4 is the type that a.tmp falls under, so that file is missing from the results below.
  window.ListView().SetRowChecked(4, false);
  window.Find(Text::AddZeroSizeFiles).Click();
  window.Screenshot(L"junkwipe-file-types");
  for (const auto& [tab, entry] :
       {std::pair(Text::CustomTypes, L"*.mine"), std::pair(Text::Exceptions, L"D:\\Keep")}) {
    ShowTab(window, tab);
    // Both ways of adding are used, the Return key for the mistake and the button for the real
    // entry. The mistake is in row 0 and is removed again.
    window.Edit().Type(L"mistake");
    window.Edit().Press(VK_RETURN);
    window.Edit().Type(entry);
    window.Find(L"Add").Click();  // The picture button, by its name.
    window.ListBox().WaitRowCount(2);
    window.ListBox().SelectRow(0);
    window.Find(Text::Remove).Click();
    window.Screenshot(tab == Text::Exceptions ? L"junkwipe-exceptions" : L"junkwipe-custom-types");
  }
  ShowTab(window, Text::OtherOptions);
  window.Find(Text::PermanentlyDeleteFiles).Click();
  window.Screenshot(L"junkwipe-other-options");
  window.Find(Text::CleanerOk).Click();
  // OK has saved both lists, without the entry that was removed.
  EXPECT_EQ(SuiteList(L"usertype.ini"), Names{L"*.mine"});
  EXPECT_EQ(SuiteList(L"exp.ini"), Names{L"D:\\Keep"});

  const Window list = ScanToResults(window);
  // The second click on the same heading turns the order around, hence the names from last to
  // first.
  list.ClickHeading(1);
  list.ClickHeading(1);
  // Each setting shows here: b.mine comes from the custom type and empty.doc from the zero-size
  // option, while c.bak is missing because of the exception for "Keep".
  EXPECT_EQ(list.Column(1), (Names{L"in use.bak", L"empty.doc", L"d.bak", L"b.mine"}));
  window.Find(Text::All).Click();
  window.Find(Text::DeleteSelectedFiles).Click();
  app_->AnswerMessage(IDYES);
  // Three of the four files go; the one held open is reported by number.
  EXPECT_EQ(app_->AnswerMessage(), L"[ 1] Files not Removed may be in use...");
  window.Find(Text::StartScan).Focus();
  EXPECT_FALSE(app_->HasMessage());
  EXPECT_FALSE(win::Exists(drive_ / L"d.bak"));
  EXPECT_EQ(win::QueryRecycleBin()->items, in_bin);
}

TEST_F(JunkwipeTest, ACustomScanTakesOnlyItsFolder) {
  for (int i = 0; i < 260; ++i) support::PlantFile(drive_ / win::Format(L"Chosen\\cache{}.tmp", i));
  support::PlantFile(drive_ / L"Other\\b.tmp");
  const Window window = Start();
  window.Find(Text::LikeIt).Click();
  app_->WaitWindow(L"PC Vorlen 2014").Close();
  window.Find(L"About").Click();
  window.Screenshot(L"junkwipe-about");
  // The pages keep from the right edge what the task panel keeps from the left.
  RECT client{};
  GetClientRect(window.hwnd(), &client);
  POINT origin{};
  ClientToScreen(window.hwnd(), &origin);
  // Bounds are in screen coordinates, so the client area's origin is taken off before they are
  // compared with its width.
  EXPECT_GE(client.right - (window.Find(L"Ok").Bounds().right - origin.x), 8);
  window.Find(L"Choose a scan").Click();
  window.Screenshot(L"junkwipe-scan-choice");

  const Window custom = window.Find(L"Custom Scan (Select Location)");
  custom.Click();
  // Cancelling the dialog must leave the choice page usable, so the same button is pressed again.
  app_->CancelFileDialog();
  custom.Click();
  app_->AnswerFileDialog(drive_ / L"Chosen");
  window.Find(Text::CleanerNext);
  window.Find(Text::StartScan, 1).Click();
  window.Find(Text::NewScan);
  // All 260 files in "Chosen" and not the one in "Other", which lies on the same drive.
  EXPECT_EQ(window.ListView().RowCount(), 260);
  EXPECT_EQ(window.ListView().SelectedRow(), 259);  // The list has followed its findings.
  EXPECT_TRUE(window.Has(Text::MediumDamage));
  window.Screenshot(L"junkwipe-scan");
}

// The scan page's own button, Delete Selected Files and those that add to and remove from the
// lists of the settings are older push buttons; the others are skin buttons.
TEST_F(JunkwipeTest, EachButtonIsOfTheKindThatItsPlaceHas) {
  using controls::skin::State;
  const Window window = Start();
  const Window log = window.Find(Text::LogFile);
  support::WaitUntil([&] { return ShowsSkinFace(log, SkinLook(), State::kUp, false); },
                     "a glossy face at rest");
  // The left panel's Start Scan comes first, the status page's second.
  const Window scan = window.Find(Text::StartScan, 1);
  support::WaitUntil([&] { return ShowsSkinFace(scan, ScanButtonLook(), State::kUp, false); },
                     "the large scan button's face at rest");
  scan.Hover();
  support::WaitUntil([&] { return ShowsSkinFace(scan, ScanButtonLook(), State::kUp, true); },
                     "its face under the pointer");
  scan.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  support::WaitUntil([&] { return ShowsSkinFace(scan, ScanButtonLook(), State::kDown, true); },
                     "its pressed face");
  scan.Send(WM_LBUTTONUP, 0, MAKELPARAM(-8, -8));  // Let go beyond the button: no click.
  // Had the release counted as a click, the scan would have begun and the status page with its log
  // button would be gone.
  EXPECT_FALSE(app_->HasMessage());
  EXPECT_TRUE(log.IsVisible());

  const OlderButton::Args older = OlderLook({}, {});
  // Waits for the older face and then makes sure that the skin's face does not pass the same
  // comparison, which would make the first check worthless.
  const auto expect_older = [&](const Window& button, const char* which) {
    support::WaitUntil(
        [&] { return support::ShowsOlderFaceAtRest(button, older.style, older.back); }, which);
    EXPECT_FALSE(ShowsSkinFace(button, SkinLook(), State::kUp, false)) << which;
  };
  scan.Click();
  const Window main = window.Find(Text::NewScan);
  // Focus and pointer are moved to the list, since the button was just clicked into view and has
  // to be seen at rest.
  window.ListView().Focus();
  window.ListView().Hover();
  expect_older(main, "the scan page's own button an older push button");
  EXPECT_TRUE(ShowsSkinFace(window.Find(Text::CleanerNext), SkinLook(), State::kUp, false));

  window.Find(Text::CleanerNext).Click();
  const Window remove = window.Find(Text::DeleteSelectedFiles);
  window.ListView().Hover();
  expect_older(remove, "Delete Selected Files an older push button");
  EXPECT_TRUE(ShowsSkinFace(window.Find(Text::CleanerFinish), SkinLook(), State::kUp, false));

  window.Find(Text::CleanerFinish).Click();
  window.Find(Text::CleanerOption).Click();
  for (const Text tab : {Text::CustomTypes, Text::Exceptions}) {
    ShowTab(window, tab);
    // The pointer is parked on the list here too, away from both buttons that are compared.
    window.ListBox().Hover();
    expect_older(window.Find(L"Add"), "the picture button that adds an older push button");
    expect_older(window.Find(Text::Remove), "Remove an older push button");
  }
  window.Screenshot(L"junkwipe-exceptions-buttons");
  EXPECT_TRUE(ShowsSkinFace(window.Find(Text::CleanerOk), SkinLook(), State::kUp, false));
}

TEST_F(JunkwipeTest, TheFastScanGoesByTheTicksAndTheFullScanByAllTypes) {
  const support::ExtraDrive stick(L'E', DRIVE_REMOVABLE);
  support::PlantFile(drive_ / L"a.bak");
  support::PlantFile(drive_ / L"b.tmp");
  support::PlantFile(stick / L"c.bak");
  ExceptDriveC();
  // The fifth line unticks the type of b.tmp, so the fast scan leaves that file out while the full
  // scan finds it.
  const Names ticks = {L"True", L"True", L"True", L"True", L"False"};
  support::Must(common::SaveListFile(InSuite(L"deftype.ini"), ticks));

  const std::pair<const wchar_t*, Names> presets[] = {
      {L"Fast Disk Scan", {L"a.bak", L"c.bak"}},
      {L"Start Scan ..................", {L"a.bak", L"b.tmp", L"c.bak"}}};
  for (const auto& [preset, expected] : presets) {
    // Checked at the start of each round: in the second it proves that the fast scan did not start
    // tracewipe, so that the launch seen at the end belongs to the full scan.
    EXPECT_FALSE(seams_.Launched(L"tracewipe.exe"));
    const Window window = Start();
    // Going to About and back shows that the choice page can be reached again before the preset is
    // picked.
    window.Find(L"About").Click();
    window.Find(L"Choose a scan").Click();
    window.Find(preset).Click();
    window.Find(Text::CleanerNext);
    window.Find(Text::StartScan, 1).Click();
    window.Find(Text::NewScan);
    window.Find(Text::CleanerNext).Click();
    window.Find(Text::CleanerFinish);
    window.ListView().ClickHeading(1);
    EXPECT_EQ(window.ListView().Column(1), expected);
    window.Find(Text::CleanerFinish).Click();
  }
  support::WaitUntil([&] { return seams_.Launched(L"tracewipe.exe"); }, "the full scan goes on");
  support::App::Attach(L"tracewipe.exe").Kill();
  EXPECT_EQ(statistics::kTotalScans.Read(), L" 2");
  // The full scan ticks all types for its own run, and the user's five lines must be unchanged
  // afterwards.
  EXPECT_EQ(SuiteList(L"deftype.ini"), ticks);
}

TEST_F(JunkwipeTest, WhatTheUserDeclinesStays) {
  for (const wchar_t* name : {L"a.tmp", L"b.tmp", L"c.tmp", L"d.tmp"}) {
    support::PlantFile(drive_ / name);
  }
  const Window window = Start();
  window.Find(Text::CleanerOption).Click();
  ShowTab(window, Text::OtherOptions);
  window.Find(Text::ConfirmBeforeRemoving).Click();
  window.Find(Text::CleanerOk).Click();
  const Window list = ScanToResults(window);
  window.Find(Text::StartScan).Click();
  // The No keeps the results, and the test goes on with the same list.
  EXPECT_EQ(app_->AnswerMessage(IDNO), TextOf(Text::NewScanQuestion));

  list.ClickHeading(1);
  window.Find(Text::All).Click();
  window.Find(Text::DeleteSelectedFiles).Click();
  // The first Yes starts the removal. Then No keeps a.tmp, Yes removes b.tmp, and Cancel at c.tmp
  // ends the run, so d.tmp is not asked for and three files remain.
  for (const int answer : {IDYES, IDNO, IDYES, IDCANCEL}) app_->AnswerMessage(answer);
  list.WaitRowCount(3);
  EXPECT_EQ(list.Column(1), (Names{L"a.tmp", L"c.tmp", L"d.tmp"}));
  EXPECT_EQ(win::ListFolder(drive_.root())->size(), 3u);
}

// After the scan a folder turns into a link to the user's own, a file is replaced by another, one
// is written to and one is gone; a host's link to a file of the user's was there all along.
TEST_F(JunkwipeTest, RemovesOnlyTheFilesThatItsScanListed) {
  const support::TempTree documents;
  documents.Write(L"x\\thesis.tmp", "user's");
  support::PlantFile(drive_ / L"x\\thesis.tmp");
  support::PlantFile(drive_ / L"y.tmp");
  support::PlantFile(drive_ / L"z.tmp");
  support::PlantFile(drive_ / L"gone.tmp");
  support::PlantFile(drive_ / L"written.tmp", "user's");
  // Wine passes this link off as the user's file, and would delete that through it.
  support::PlantLink(drive_ / L"link.tmp", documents.Write(L"letter.tmp", "user's"));
  const Window window = Start();
  const Window list = ScanToResults(window);
  list.WaitRowCount(6);
  support::Must(win::Remove(drive_ / L"gone.tmp").status);
  // The file stays the same one but grows, so it is reported as changed and not as replaced.
  support::Must(win::AppendToFile(drive_ / L"written.tmp", win::AsBytes(" and kept")));
  // The path x\thesis.tmp stays valid, but now leads through a link to the user's file, while the
  // listed file lies in "aside".
  support::Must(win::MovePath(drive_ / L"x", drive_ / L"aside"));
  support::PlantLink(drive_ / L"x", documents / L"x");
  // Another file now has the name y.tmp, so comparing paths alone would not show the difference.
  support::Must(win::MovePath(support::PlantFile(drive_ / L"new", "user's"), drive_ / L"y.tmp",
                              win::IfExists::kReplace));

  window.Find(Text::All).Click();
  window.Find(Text::DeleteSelectedFiles).Click();
  app_->AnswerMessage(IDYES);
  app_->WaitMessage().Screenshot(L"junkwipe-not-as-listed");
  // The six listed files add up: x\thesis.tmp, y.tmp and link.tmp make the 3, written.tmp and
  // gone.tmp are one each, and z.tmp is removed.
  EXPECT_EQ(app_->AnswerMessage(),
            L"[ 3] Files not Removed: since the scan, another file has taken their place or a "
            L"folder on their path has become a link.\r\n"
            L"[ 1] Files not Removed: these have changed since they were found.\r\n"
            L"[ 1] Files no longer there: they were removed or moved since the scan.");
  EXPECT_EQ(support::Content(drive_ / L"written.tmp"), "user's and kept");
  EXPECT_EQ(documents.Read(L"x\\thesis.tmp"), "user's");
  EXPECT_EQ(documents.Read(L"letter.tmp"), "user's");
  EXPECT_EQ(support::Content(drive_ / L"y.tmp"), "user's");
  EXPECT_TRUE(win::Exists(drive_ / L"aside\\thesis.tmp"));
  EXPECT_FALSE(win::Exists(drive_ / L"z.tmp"));
  // The header and z.tmp, the one file that was really removed.
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 2u);
}

// The user lets the files go one by one. Between the two of "dir", a program outside Wine renames a
// folder of the user's into a twin of "dir", in case, and turns the next file into a link into it:
// the user's file stays, and the closing box says why the link was left.
TEST_F(JunkwipeTest, SeesATwinMadeBetweenTwoRemovalsOfARun) {
  support::PlantFile(drive_ / L"dir\\a.tmp");
  const std::wstring users = support::PlantFile(drive_ / L"other\\b.tmp", "user's");
  const std::wstring link = support::PlantLink(drive_ / L"dir\\b.tmp", users);
  const Window window = Start();
  const Window list = ScanToAskForEach(window, 3);
  // The user's own b.tmp is listed as well. It is unticked, so that the two files in "dir" are the
  // ones asked for.
  for (int row = 0; row < 3; ++row) {
    if (list.Cells(row)[2].find(L"other") != std::wstring::npos) list.SetRowChecked(row, false);
  }
  RemoveTheFirstAndWait(window);
  // The question for dir\b.tmp is open now, so the twin appears after the scan and after the first
  // removal. A check made once at the start of the run would miss it.
  support::RenameOnHost(drive_ / L"other", drive_ / L"DIR");
  support::RemoveLinkOnHost(link);
  support::PlantLink(link, drive_ / L"DIR\\b.tmp");
  // The user agrees to the removal, so it is the app's own check that has to keep the link.
  EXPECT_NE(app_->AnswerMessage(IDYES).find(L"dir\\b.tmp"), std::wstring::npos);
  EXPECT_EQ(app_->AnswerMessage(),
            L"[ 1] Files not Removed: they, or a folder on their path, have a twin beside them "
            L"whose name differs only in case or in dots or blanks at its end.");
  EXPECT_EQ(support::Content(drive_ / L"DIR\\b.tmp"), "user's");
  EXPECT_FALSE(win::Exists(drive_ / L"dir\\a.tmp"));
}

// Between two removals of a run, a program of the host maps the drive to a folder of it, where a
// twin "dir." holds the user's file that the next listed file is a link to.
TEST_F(JunkwipeTest, SeesTheDriveMappedElsewhereBetweenTwoRemovalsOfARun) {
  const support::TempTree elsewhere;
  // Ordinary Win32 paths drop a dot at the end of a name, so "dir." has to be planted exactly as
  // written or it would become "dir".
  const std::wstring users = support::PlantExactly(elsewhere.path(), L"dir.\\b.tmp", "user's");
  support::PlantExactly(elsewhere.path(), L"dir\\b.tmp", "", users);
  // The drive starts with the same names, dir\a.tmp and dir\b.tmp, but without a twin; the one in
  // the other folder comes into play with the mapping.
  support::PlantFile(drive_ / L"dir\\a.tmp");
  support::PlantLink(drive_ / L"dir\\b.tmp", users);
  const Window window = Start();
  ScanToAskForEach(window, 2);
  RemoveTheFirstAndWait(window);
  // The listed path dir\b.tmp stays the same but now lies in another folder, so what was learned
  // about the drive before the first removal no longer holds.
  drive_.MapTo(elsewhere.path());
  Sleep(1100);  // Wine looks at its drives again once a second.
  EXPECT_NE(app_->AnswerMessage(IDYES).find(L"dir\\b.tmp"), std::wstring::npos);
  EXPECT_EQ(app_->AnswerMessage(),
            L"[ 1] Files not Removed: they, or a folder on their path, have a twin beside them "
            L"whose name differs only in case or in dots or blanks at its end.");
  EXPECT_EQ(support::Content(users), "user's");
}

// Host's links to the user's files in a twin of a folder on the way, in dots, blanks or case, at
// the first level and deeper: recycled or deleted for good, each stays, and the closing box says
// why.
TEST_F(JunkwipeTest, LeavesEveryLinkIntoATwinOfAFolderOnItsWay) {
  // Each pair is the user's file and the path of a link to it. The first differs by a dot, the
  // second by case, and the third by a blank and a dot at two levels.
  const std::pair<const wchar_t*, const wchar_t*> planted[] = {
      {L"dir\\thesis.doc", L"dir.\\a.tmp"},
      {L"x\\dir\\sub\\thesis.doc", L"x\\Dir\\sub\\b.tmp"},
      {L"y\\dir\\sub\\deep\\thesis.doc", L"y\\dir \\sub.\\deep\\c.tmp"},
  };
  const support::TempTree base(drive_ / L"t");
  std::vector<std::wstring> users;
  for (const auto& [file, link] : planted) {
    // The file has to come first, because the link is made to the path just added.
    users.push_back(support::PlantExactly(base.path(), file, "user's"));
    support::PlantExactly(base.path(), link, "", users.back());
  }
  // Nothing is removed in the first round, so the second finds the same three links.
  for (const bool for_good : {false, true}) {
    SCOPED_TRACE(for_good ? "for good" : "to the Recycle Bin");
    const uint64_t recycled = win::QueryRecycleBin()->items;
    const Window window = Start();
    if (for_good) {
      window.Find(Text::CleanerOption).Click();
      ShowTab(window, Text::OtherOptions);
      window.Find(Text::PermanentlyDeleteFiles).Click();
      window.Find(Text::CleanerOk).Click();
    }
    // The three rows are the links; the user's files end in .doc and are not listed.
    ScanToResults(window).WaitRowCount(3);
    window.Find(Text::All).Click();
    window.Find(Text::DeleteSelectedFiles).Click();
    app_->AnswerMessage(IDYES);
    EXPECT_EQ(app_->AnswerMessage(),
              L"[ 3] Files not Removed: they, or a folder on their path, have a twin beside them "
              L"whose name differs only in case or in dots or blanks at its end.");
    for (const std::wstring& each : users) EXPECT_EQ(support::Content(each), "user's");
    EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
    app_->WaitWindow(L"junkwipe").Close();
    // The next round starts a new instance, so this one has to be gone first.
    app_->WaitExit();
  }
}

// Right after the check, a program outside Wine puts a folder of the user's in the place of the one
// that holds the listed file, with a file of that name, or moves the listed file into another
// folder and the user's under its name: the shell takes the user's file by the path, or by its 8.3
// form beyond 260 characters, and the closing box names the listed file.
TEST_F(JunkwipeTest, NamesAListedFileWhoseNameTheShellTookForAnotherFile) {
  for (const bool deep : {false, true}) {
    for (const bool moved_away : {false, true}) {
      SCOPED_TRACE(testing::Message() << (deep ? "beyond 260 characters" : "a short path")
                                      << (moved_away ? ", the file moved away" : ""));
      const std::wstring base = drive_ / (deep ? support::LongFolderName() + L"\\f" : L"f");
      const std::wstring listed = support::PlantFile(base + L"\\x\\a.tmp", "listed");
      // Guards the premise: only the deep path may reach MAX_PATH, which is 260, or the two cases
      // would test the same thing.
      ASSERT_EQ(listed.size() >= MAX_PATH, deep);
      const Window window = Start();
      const Window list = ScanToResults(window);
      list.WaitRowCount(1);
      // Planted after the scan, so that the user's file is not among the listed ones.
      support::PlantFile(base + L"\\new\\a.tmp", "user's");
      const std::wstring listed_now = base + (moved_away ? L"\\aside.tmp" : L"\\x-aside\\a.tmp");
      if (moved_away) {
        // The moves are handed over here and run after the check. Their order matters: the listed
        // file has to leave its name before the user's file can take it.
        seams_.AfterShellCheck({support::HostMoveCommand(listed, listed_now),
                                support::HostMoveCommand(base + L"\\new\\a.tmp", listed)});
      } else {
        seams_.AfterShellCheck({support::HostMoveCommand(base + L"\\x", base + L"\\x-aside"),
                                support::HostMoveCommand(base + L"\\new", base + L"\\x")});
      }
      const uint64_t recycled = win::QueryRecycleBin()->items;

      window.Find(Text::All).Click();
      window.Find(Text::DeleteSelectedFiles).Click();
      app_->AnswerMessage(IDYES);
      if (!deep && !moved_away) app_->WaitMessage().Screenshot(L"junkwipe-taken-in-stead");
      EXPECT_EQ(app_->AnswerMessage(),
                L"[ 1] Files not Removed: another file of the same name went to the Recycle Bin "
                L"in their stead; these stayed:\r\n" +
                    listed);
      // Without this the test could not tell whether the files were swapped at the intended
      // moment.
      EXPECT_TRUE(seams_.RanAfterShellCheck());
      EXPECT_EQ(support::Content(listed_now), "listed");
      EXPECT_FALSE(win::Exists(listed));
      // The bin gains one item, and that is the user's file: the listed one still has its content
      // at its new place.
      EXPECT_EQ(win::QueryRecycleBin()->items, recycled + 1);
      EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 1u) << "only the header";
      // The next round expects one row in the list and one line in the log, so files, bin and log
      // are cleared away.
      support::Must(win::Remove(base, {.folders = true}).status);
      support::Must(win::EmptyRecycleBin());
      win::Remove(InSuite(L"junkwipe.Log")).Ignore();
    }
  }
}

TEST_F(JunkwipeTest, AFileThatCannotBeRecycledIsDestroyedOnlyWhenTheUserAgrees) {
  // Stands for the whole test, so that recycling a.tmp is not possible.
  const support::NoRecycleBin no_bin;
  support::PlantFile(drive_ / L"a.tmp");
  const Window window = Start();
  ScanToResults(window);
  window.Find(Text::All).Click();
  window.Find(Text::DeleteSelectedFiles).Click();
  app_->AnswerMessage(IDYES);
  app_->WaitMessage().Screenshot(L"junkwipe-no-recycle-bin");
  // The Yes before this agreed to the removal. This No answers the further question, whether the
  // file may be destroyed instead, and so it stays.
  app_->AnswerMessage(IDNO);
  EXPECT_EQ(app_->AnswerMessage(), L"[ 1] Files not Removed: kept at your request.");
  EXPECT_TRUE(win::Exists(drive_ / L"a.tmp"));
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 1u);
}

TEST_F(JunkwipeTest, AFileTooDeepForTheRecycleBinIsDestroyedOnlyWhenTheUserAgrees) {
  // Even in 8.3 form the path is beyond what the shell takes.
  const std::wstring deep = drive_ / win::Join(Names(30, L"abcdefghij"), L"\\");
  const Names files = {support::PlantFile(deep + L"\\a.tmp"),
                       support::PlantFile(deep + L"\\b.tmp")};
  const Window window = Start();
  const Window list = ScanToResults(window);
  // Sorted by name, so that the Yes below meets a.tmp and the No meets b.tmp.
  list.ClickHeading(1);
  window.Find(Text::All).Click();
  window.Find(Text::DeleteSelectedFiles).Click();
  app_->AnswerMessage(IDYES);
  app_->WaitMessage().Screenshot(L"junkwipe-too-deep-for-the-bin");
  // The question comes once for each file, so agreeing to one does not give up the other.
  for (const int answer : {IDYES, IDNO}) {
    EXPECT_TRUE(app_->AnswerMessage(answer).find(L"Recycle Bin. Its path is too long.") !=
                std::wstring::npos);
  }
  EXPECT_EQ(app_->AnswerMessage(), L"[ 1] Files not Removed: kept at your request.");
  EXPECT_FALSE(win::Exists(files[0]));
  EXPECT_TRUE(win::Exists(files[1]));
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 2u);
}

TEST_F(JunkwipeTest, WhileItRemovesItTakesNoSortFinishOrSecondRemoval) {
  // Recycling takes long enough under Wine for the clicks to land in mid-removal.
  constexpr int kFiles = 2000;
  for (int i = 0; i < kFiles; ++i) support::PlantFile(drive_ / win::Format(L"Many\\{:04}.tmp", i));
  const Window window = Start();
  const Window list = ScanToResults(window);
  window.Find(Text::All).Click();
  // The handles are fetched before the removal starts, because the clicks have to be posted while
  // it runs.
  const HWND header = reinterpret_cast<HWND>(list.Send(LVM_GETHEADER));
  const HWND remove = window.Find(Text::DeleteSelectedFiles).hwnd();
  const HWND finish = window.Find(Text::CleanerFinish).hwnd();
  window.Find(Text::DeleteSelectedFiles).Click();
  app_->AnswerMessage(IDYES);

  // The driver's own steps would wait for the removal, so the clicks are posted.
  const LPARAM on_file_name = MAKELPARAM(220, 10);
  for (int turn = 0; turn < 2; ++turn) {  // The second turns the order of the rows around.
    PostMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, on_file_name);
    PostMessageW(header, WM_LBUTTONUP, 0, on_file_name);
  }
  // A second removal and Finish are asked for in mid-run; both have to be ignored.
  PostMessageW(remove, BM_CLICK, 0, 0);
  PostMessageW(finish, BM_CLICK, 0, 0);
  Sleep(300);
  // Guards the premise: if the folder were empty already, the clicks might have come after the
  // removal and would prove nothing.
  ASSERT_FALSE(win::ListFolder(drive_ / L"Many")->empty()) << "the removal ended too soon to tell";
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::RemovalComplete));
  EXPECT_EQ(win::ListFolder(drive_ / L"Many")->size(), 0u);
  // The header and one line for each of the 2000 files, so no file was skipped or logged twice
  // when the rows were to be sorted.
  EXPECT_EQ(SuiteList(L"junkwipe.Log").size(), 1u + kFiles);
  // A second removal that had been accepted would show a box of its own here.
  EXPECT_FALSE(app_->HasMessage());
}

TEST(SplashWindowTest, ShowsItsLinesAndMakesWay) {
  SplashWindow splash;
  bool elapsed = false;
  splash.Elapsed = [&] { elapsed = true; };
  splash.Show();
  // The wait also ends when the splash has run out, so that a missed last line does not hold the
  // test up.
  support::WaitUntil([&] { return Window(splash.hwnd()).HasContaining(L"Done!") || elapsed; },
                     "done");
  support::ScreenshotOfDesktop(L"junkwipe-splash");
  support::WaitUntil([&] { return splash.closed(); }, "it closes");
  EXPECT_TRUE(elapsed);
}

TEST_F(JunkwipeTest, AnAutomaticRunEndsByItselfWithOrWithoutJunk) {
  ExceptDriveC();
  const std::wstring junk = support::PlantFile(drive_ / L"a.tmp");
  // The first run removes a.tmp and the second finds nothing; both have to end with 0 without a
  // click.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(support::App(L"junkwipe", {L"auto"}).WaitExit(), 0u);
    EXPECT_FALSE(win::Exists(junk));
  }
  EXPECT_EQ(statistics::kTotalScans.Read(), L" 2");
}

}  // namespace
}  // namespace cleaners
