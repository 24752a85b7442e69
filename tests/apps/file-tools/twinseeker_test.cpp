/*
 * Drives the twinseeker program through its windows and checks the outcome on screen, on disk and
 * in the recycle bin. The fixture has the program running before a test body begins, so a test
 * first fills tree_, then walks the start window with ChooseTree or SearchTree and reads the rows
 * and ticks of the results list. Message boxes and file dialogs have to be answered in the order
 * in which they open. Several tests change files between the compare and the action, to see what
 * happens to a path that now leads elsewhere.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "apps/file-tools/button_face.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/host_moves.h"
#include "support/seams.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"

namespace {

using common::Text;
using support::Names;
using support::Window;
using Groups = std::set<std::set<std::wstring>>;

// SHA-256 has 256 bits, which sha256sum writes as 64 hexadecimal digits at the start of a line.
constexpr size_t kDigestLength = 64;

// Asks the host's sha256sum, which Wine starts like any other program.
Groups GroupsBySha256(const support::TempTree& tree) {
  // A tree apart from the searched one, since find would otherwise hash the output file along with
  // the rest.
  const support::TempTree work;
  // Cuts off the drive, so the path has to lie on C: "C:\t\a" becomes "$WINEPREFIX/drive_c/t/a",
  // and sh fills in the variable.
  const auto on_host = [](const std::wstring& path) {
    return L"$WINEPREFIX/drive_c" + win::Replace(path.substr(2), L"\\", L"/");
  };
  // Format turns the doubled braces into the {} that find replaces by file names. The sums are
  // written to "part" and renamed when done, so "sums" is complete from the moment it exists.
  // Because of the &&, a step that fails leaves no "sums".
  std::wstring command = win::Format(
      L"sh -c \"cd {0} && find . -type f -exec sha256sum {{}} + >{1}/part && mv {1}/part "
      L"{1}/sums\"",
      on_host(tree.path()), on_host(work.path()));
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started;
  // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
  // literal.
  support::Must(
      win::Status::Of(CreateProcessW(L"\\\\?\\unix\\bin\\sh", command.data(), nullptr, nullptr,
                                     FALSE, 0, nullptr, nullptr, &startup, &started)),
      L"sh");
  support::WaitUntil([&] { return work.Has(L"sums"); }, "sha256sum has finished");

  std::map<std::wstring, std::set<std::wstring>> by_digest;
  for (const std::wstring& line : win::Split(win::FromUtf8(work.Read(L"sums")), L"\n")) {
    if (line.empty()) continue;
    // The names start at "./", after the digest: "./Albums/2008/a.jpg" gives "Albums\2008\a.jpg".
    const std::wstring name = win::Replace(line.substr(line.find(L"./") + 2), L"/", L"\\");
    // Full paths, the same form as folder and name of a list row joined, so both sides compare as
    // plain strings.
    by_digest[line.substr(0, kDigestLength)].insert(tree / name);
  }
  Groups groups;
  for (const auto& [digest, paths] : by_digest) {
    // A digest with a single path is a file without a copy, which the program does not list
    // either.
    if (paths.size() > 1) groups.insert(paths);
  }
  return groups;
}

// Each test gets a program and a tree of its own. The tree is still empty when the start window
// appears, so files written in the test body are there before the search, which begins with the
// Next button.
class Twinseeker : public testing::Test {
 protected:
  // Across the top band, through the tile and the title, from the window's client corner.
  static std::vector<COLORREF> BandPixels(const Window& window) {
    // Gives 4 rows of 400 pixels, row after row. They are read from the screen, so a window lying
    // on top would be read too; ClientToScreen makes the result independent of where the window
    // stands, which lets two windows be compared.
    std::vector<COLORREF> pixels;
    const HDC screen = GetDC(nullptr);
    for (const int y : {1, 20, 32, 40}) {
      for (int x = 0; x < 400; ++x) {
        POINT at{x, y};
        ClientToScreen(window.hwnd(), &at);
        pixels.push_back(GetPixel(screen, at.x, at.y));
      }
    }
    ReleaseDC(nullptr, screen);
    return pixels;
  }

  // Leaves the start window on its second page.
  void ChooseTree() {
    // The click opens the folder dialog, which the next line answers; Next is disabled until a
    // folder has been added.
    start_.Find(Text::AddFolder).Click();
    app_.AnswerFileDialog(tree_.path());
    start_.Find(Text::Next).Click();
  }

  // Gives the main window, with its action bar showing.
  Window SearchTree() {
    ChooseTree();
    // The test files are often only a few bytes long and would be skipped with this box ticked, as
    // it is at the start.
    start_.Find(Text::IgnoreSmallerFiles).SetChecked(false);
    start_.Find(Text::Next).Click();
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that gives a Window.
    EXPECT_EQ(app_.AnswerMessage(), TextOf(Text::CompareFinished));
    Window main = app_.WaitWindowWith(L"Results");
    // By the keyboard, so that the pointer does not stay on the button that becomes Finish.
    main.Find(Text::Next).Press(VK_RETURN);
    return main;
  }

  // Before the program starts, which takes the seams from then on.
  const support::Seams seams_;
  const support::TempTree tree_;
  const support::App app_{L"twinseeker"};
  const Window start_ = app_.WaitWindow(Text::TwinseekerWindowTitle);
};

// The whole way with random files: the groups must equal those of an independent tool, and
// deleting must leave exactly one file of each content.
TEST_F(Twinseeker, FindsTheGroupsThatSha256sumFindsAndDeletesOnlyCopies) {
  // With a fixed seed mt19937 gives the same numbers, and so the same files, in every run.
  std::mt19937 random(13);
  const wchar_t* const kEndings[] = {L".jpg", L".MP3", L".zip", L".docx"};
  // The sizes are 1, 150,001, 300,001 and 450,001 bytes, and the odd byte is one of six letters.
  // One byte allows 6 contents and each larger size 12, so 80 files share at most 42 contents and
  // copies are certain.
  for (int i = 0; i < 80; ++i) {
    // Few sizes, and contents that differ in one byte, at the start or the very end.
    std::string content(1 + random() % 4 * 150'000, 'x');
    (random() % 2 ? content.front() : content.back()) = static_cast<char>('a' + random() % 6);
    // The counter i keeps names apart when two files land in the same year's folder, 2008 to 2012.
    tree_.Write(win::Format(L"Albums\\{}\\\u0416 {}{}", 2008 + random() % 5, i, kEndings[i % 4]),
                content);
  }
  // A link from inside the tree back to its top. A search that followed it would meet the same
  // files again under longer paths, and the groups would no longer match.
  tree_.Link(L"Albums\\loop", tree_.path());
  const Groups expected = GroupsBySha256(tree_);
  // Stops here if sha256sum gave too little, so that the comparison below is not made against an
  // empty or tiny set.
  ASSERT_GT(expected.size(), 10u);

  const Window main = SearchTree();
  const Window list = main.Find(L"Results");
  // Takes the pointer to a label, away from Finish, so that the button can return to its resting
  // colour before the screenshot.
  main.FindContaining(L"Files found").Hover();
  const Window finish = main.Find(L"Finish");
  support::WaitUntil([&] { return file_tools_test::FaceOf(finish).low == RGB(0x0D, 0x85, 0xAC); },
                     "Finish at rest", 10000);
  main.Screenshot(L"twinseeker-results");
  std::vector<std::set<std::wstring>> shown;
  int row = 0;
  for (const support::Row& cells : list.Rows()) {
    // The list is flat; an unticked row opens a new group, and the ticked rows after it are its
    // copies. Unticked, ticked, ticked, unticked, ticked reads as a group of three and one of two.
    if (!list.IsRowChecked(row++)) shown.emplace_back();
    // If the very first row were ticked, there would be no group for back() to return.
    ASSERT_FALSE(shown.empty());
    shown.back().insert(cells[2] + cells[0]);
  }
  EXPECT_EQ(Groups(shown.begin(), shown.end()), expected);
  // After the loop row is the number of rows, so the figure shown includes the unticked file of
  // each group.
  EXPECT_TRUE(main.Has(win::Format(L"Duplicate files: {}", row)));
  // The finished message was the box's alone; the explanation line stays as it was.
  EXPECT_TRUE(main.Has(Text::LookingForDuplicates));
  EXPECT_FALSE(main.HasContaining(Text::CompareFinished));
  EXPECT_TRUE(main.Has(L"Remaining time  : 0 m : 00 s"));

  // A set keeps one entry per content, however many files share it.
  const auto contents = [&] {
    std::set<std::string> all;
    for (const std::wstring& name : tree_.Files()) all.insert(tree_.Read(name));
    return all;
  };
  const std::set<std::string> before = contents();
  // The heading is clicked first, so the ticks have to stay with their files whatever that does to
  // the rows.
  list.ClickHeading(0);
  main.Find(Text::DeletePermanently).Click();
  app_.AnswerMessage(IDYES);
  EXPECT_EQ(app_.AnswerMessage(), TextOf(Text::FilesDeleted));
  // Compared inside EXPECT_TRUE, so a failure does not print contents of up to 450,001 bytes.
  EXPECT_TRUE(contents() == before);
  // As many files as distinct contents: together with the line above, each content is left exactly
  // once.
  EXPECT_EQ(tree_.Files().size(), before.size());
  main.Find(L"Finish").Click();
  EXPECT_EQ(app_.WaitExit(), 0u);
}

TEST_F(Twinseeker, MovesAndRecyclesTheTickedFilesAndCountsThoseThatStay) {
  const support::TempTree target;
  // Five equal files make one group. Row 0 is the unticked one; with row 4 unticked below, the
  // files of folders 2, 3 and 4 are acted on.
  for (const auto* name : {L"1\\a.jpg", L"2\\a.jpg", L"3\\a.jpg", L"4\\b.jpg", L"5\\c.jpg"}) {
    tree_.Write(name, "same");
  }
  target.Write(L"b.jpg", "another picture");
  const Window main = SearchTree();
  const Window list = main.Find(L"Results");
  list.SetRowChecked(4, false);

  main.Find(Text::ToFolder).Click();
  app_.AnswerFileDialog(target.path());
  app_.AnswerMessage(IDYES);
  app_.AnswerMessage(IDNO);  // The shell's question about b.jpg.
  EXPECT_EQ(app_.AnswerMessage(), L"1 file could not be moved.");
  // Two files named a.jpg arrive: one keeps its name, the other gets its folder's in front,
  // 3-a.jpg. The b.jpg that was there stays, since the shell's question was answered with No.
  EXPECT_EQ(target.Files(), (Names{L"3-a.jpg", L"a.jpg", L"b.jpg"}));
  EXPECT_EQ(target.Read(L"b.jpg"), "another picture");
  EXPECT_EQ(tree_.Files(), (Names{L"1\\a.jpg", L"4\\b.jpg", L"5\\c.jpg"}));

  // Only 4\b.jpg is still ticked and in place, so this one file goes to the bin.
  main.Find(Text::ToRecycleBin).Click();
  app_.AnswerMessage(IDYES);
  EXPECT_EQ(app_.AnswerMessage(), L"The files have been moved to   Recycle Bin");
  EXPECT_EQ(tree_.Files(), (Names{L"1\\a.jpg", L"5\\c.jpg"}));
  EXPECT_EQ(win::QueryRecycleBin()->items, 1u);

  // Row 4 is still 5\c.jpg although three files have left, so rows keep their numbers. Now the
  // last two files of the group are both ticked.
  for (const int row : {0, 4}) list.SetRowChecked(row, true);
  main.Find(Text::DeletePermanently).Click();
  app_.AnswerMessage(IDYES);
  EXPECT_TRUE(app_.AnswerMessage().starts_with(L"1 file could not be deleted.\n\nNo file is"));
  EXPECT_EQ(tree_.Files(), Names{L"1\\a.jpg"}) << "one file of a wholly ticked group stays";
}

// Right after the check, a program outside Wine puts a folder of the user's in the place of the
// ticked copy's, with a file of that name: the shell takes or copies the user's file by the path,
// and the user reads so, by the path.
TEST_F(Twinseeker, SaysWhenTheShellTookAnotherFileOfTheNameInItsStead) {
  const support::TempTree target;
  for (const auto* name : {L"1\\dup.bin", L"2\\dup.bin"}) tree_.Write(name, "compared");
  const Window main = SearchTree();
  const Window list = main.Find(L"Results");
  ASSERT_TRUE(list.IsRowChecked(1));
  // The list shows folders with a closing backslash. Without it "-aside" can be added to the name
  // itself: "2\" becomes "2" and then "2-aside".
  const std::wstring folder = win::WithoutTrailingSlash(list.Cells(1)[2]);
  const std::wstring aside = folder + L"-aside";
  // Has to run before each action, since the moves use up the folder "new". The order of the two
  // moves matters: the listed folder must be out of the way before "new" can take its name.
  const auto swap_folder = [&] {
    tree_.Write(L"new\\dup.bin", "user's");
    seams_.AfterShellCheck({support::HostMoveCommand(folder, aside),
                            support::HostMoveCommand(tree_ / L"new", folder)});
  };

  const uint64_t recycled = win::QueryRecycleBin()->items;
  for (const Text action : {Text::ToRecycleBin, Text::ToFolder}) {
    swap_folder();
    main.Find(action).Click();
    if (action == Text::ToFolder) app_.AnswerFileDialog(target.path());
    app_.AnswerMessage(IDYES);
    const std::wstring where = action == Text::ToFolder ? L"folder" : L"Recycle Bin";
    // For the bin this reads "could not be moved to the Recycle Bin" and "went to the Recycle
    // Bin"; for a folder, "could not be moved" and "went to the folder".
    EXPECT_EQ(app_.AnswerMessage(),
              L"1 file could not be " +
                  std::wstring(action == Text::ToFolder ? L"moved" : L"moved to the Recycle Bin") +
                  L".\n\nAnother file of this name went to the " + where +
                  L" in its stead; the listed file stayed:\n" + folder + L"\\dup.bin");
    EXPECT_TRUE(seams_.RanAfterShellCheck());
    EXPECT_EQ(support::Content(aside + L"\\dup.bin"), "compared");
    // Put back for the next act.
    support::Must(win::Remove(folder, {.folders = true}).status);
    // The name had to be freed by the removal above before the folder with the compared file can
    // return to it.
    support::Must(win::MovePath(aside, folder));
  }
  // Just one more, from the first round; in the second the user's file went to target.
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled + 1);
  EXPECT_EQ(target.Read(L"dup.bin"), "user's");
  EXPECT_EQ(tree_.Files(), (Names{L"1\\dup.bin", L"2\\dup.bin"}));
  support::Must(win::EmptyRecycleBin());
  main.Find(L"Finish").Click();
  EXPECT_EQ(app_.WaitExit(), 0u);
}

// The ticked copy's folder turns into a link after the compare, to a file of the user's with the
// same name, size and time but other bytes.
TEST_F(Twinseeker, DeletesNoFileThatItDidNotCompare) {
  const support::TempTree keep, target;
  for (const auto* name : {L"1\\dup.bin", L"2\\dup.bin"}) tree_.Write(name, "compared");
  const Window main = SearchTree();
  const Window list = main.Find(L"Results");
  ASSERT_TRUE(list.IsRowChecked(1));
  const std::wstring folder = win::WithoutTrailingSlash(list.Cells(1)[2]);
  // Eight bytes, like "compared", so the size does not tell the two files apart.
  const std::wstring users = keep.Write(L"x\\dup.bin", "user's!!");
  auto file = win::File::Open(users, win::File::Mode::kReadWrite);
  // The time is read through the listed path, so this must come before that folder is moved away.
  support::Must(file->SetModified(win::QueryFile(folder + L"\\dup.bin")->modified));
  file->Close();
  support::Must(win::MovePath(folder, tree_ / L"aside"));
  support::PlantLink(folder, keep / L"x");

  const uint64_t recycled = win::QueryRecycleBin()->items;
  // A refused file keeps its row and tick, so the three actions can be tried one after the other
  // on the same list.
  for (const Text action : {Text::ToRecycleBin, Text::ToFolder, Text::DeletePermanently}) {
    main.Find(action).Click();
    if (action == Text::ToFolder) app_.AnswerFileDialog(target.path());
    app_.AnswerMessage(IDYES);
    const std::wstring told = app_.AnswerMessage();
    EXPECT_TRUE(told.starts_with(L"1 file could not be ")) << told;
    EXPECT_TRUE(told.ends_with(L"Left alone:\n" + folder + L"\\dup.bin")) << told;
  }
  EXPECT_EQ(keep.Read(L"x\\dup.bin"), "user's!!");
  // The unticked copy and the one in "aside"; the file behind the link is not counted.
  EXPECT_EQ(tree_.Files().size(), 2u);
  EXPECT_EQ(target.Files(), Names{});
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
  main.Find(L"Finish").Click();
  EXPECT_EQ(app_.WaitExit(), 0u);
}

// After the compare the ticked copy is replaced by a file of the user's with other bytes, the same
// size and time, and the old copy's file number, as ext4 under Wine hands it on; another copy has
// gone.
TEST_F(Twinseeker, DeletesNoNewFileThatGotTheNumberOfACopy) {
  for (const auto* name : {L"1\\dup.bin", L"2\\dup.bin", L"3\\dup.bin"}) {
    tree_.Write(name, "compared");
  }
  const Window main = SearchTree();
  const Window list = main.Find(L"Results");
  ASSERT_TRUE(list.IsRowChecked(1));
  ASSERT_TRUE(list.IsRowChecked(2));
  const std::wstring replaced = win::WithoutTrailingSlash(list.Cells(1)[2]) + L"\\dup.bin";
  const std::wstring gone = win::WithoutTrailingSlash(list.Cells(2)[2]) + L"\\dup.bin";
  // Taken before the replacement and set again after it, because writing the new bytes changes the
  // time.
  const FILETIME time = win::QueryFile(replaced)->modified;
  support::ReplaceKeepingIndex(replaced, "user's!!");
  support::Must(win::File::Open(replaced, win::File::Mode::kReadWrite)->SetModified(time));
  support::Must(win::Remove(gone).status);

  main.Find(Text::DeletePermanently).Click();
  app_.AnswerMessage(IDYES);
  const std::wstring told = app_.AnswerMessage();
  // The count takes in both files, the replaced and the missing one, which the message then lists
  // under separate headings.
  EXPECT_TRUE(told.starts_with(L"2 files could not be deleted.\n\nNo file is")) << told;
  EXPECT_TRUE(
      told.ends_with(L"Left alone:\n" + replaced + L"\n\nThese were no longer there:\n" + gone))
      << told;
  EXPECT_EQ(support::Content(replaced), "user's!!");
  EXPECT_EQ(tree_.Files().size(), 2u);
  main.Find(L"Finish").Click();
  EXPECT_EQ(app_.WaitExit(), 0u);
}

// Each pair of copies is held back by one filter: the .jpg files by their 5 bytes, the .exe files,
// 1,048,576 bytes each, by the unticked Applications. If either filter failed, duplicates would be
// found.
TEST_F(Twinseeker, LooksOnlyAtTheChosenTypesAndSizes) {
  for (const auto* name : {L"a.jpg", L"b.jpg"}) tree_.Write(name, "small");
  for (const auto* name : {L"a.exe", L"b.exe"}) support::PlantSparseFile(tree_ / name, 1 << 20);
  EXPECT_FALSE(start_.Find(Text::Next).IsEnabled());
  ChooseTree();
  start_.Screenshot(L"twinseeker-types");
  file_tools_test::ExpectFlatButtonFaces(start_.Find(Text::Back), RGB(0x68, 0x68, 0x68),
                                         start_.Find(Text::FilesTypes));
  start_.Find(Text::Applications).SetChecked(false);
  // Back and forth between the pages, so the unticked type has to outlast the change of page.
  start_.Find(Text::Back).Click();
  start_.Screenshot(L"twinseeker-locations");
  start_.Find(Text::Next).Click();
  start_.Find(Text::Next).Click();
  // This is the first message; with no files left to compare, no compare is reported as finished.
  EXPECT_EQ(app_.AnswerMessage(), TextOf(Text::NoDuplicatesFound));
  EXPECT_FALSE(app_.WaitWindowWith(L"Results").Find(Text::Next).IsEnabled());
}

// Four bytes each, so only reading the files can tell them apart.
TEST_F(Twinseeker, EqualSizesOfOtherContentsEndOnTheCompareNotice) {
  tree_.Write(L"a.txt", "aaaa");
  tree_.Write(L"b.txt", "bbbb");
  ChooseTree();
  start_.Find(Text::IgnoreSmallerFiles).SetChecked(false);
  start_.Find(Text::Next).Click();
  EXPECT_EQ(app_.AnswerMessage(), TextOf(Text::CompareFinished));
  EXPECT_EQ(app_.AnswerMessage(), TextOf(Text::NoDuplicatesFound));
  const Window main = app_.WaitWindowWith(L"Results");
  EXPECT_TRUE(main.Has(Text::ComparingFiles)) << "the notice stays as the compare left it";
  EXPECT_FALSE(main.HasContaining(Text::CompareFinished));
  EXPECT_FALSE(main.Find(Text::Next).IsEnabled());
}

// Their style has no dotted rectangle; a solid white ring inside the edge shows where Tab went.
TEST_F(Twinseeker, AButtonTabbedToShowsARingAndNoDots) {
  // Keeps the pointer off the button, whose resting colour is checked below.
  start_.Find(Text::FilesLocations).Hover();
  start_.ListView().Focus();
  // A real key: the ring is for a focus that the keyboard moved.
  keybd_event(VK_TAB, 0, 0, 0);
  keybd_event(VK_TAB, 0, KEYEVENTF_KEYUP, 0);
  const Window button = start_.Find(Text::AddFolder);
  // keybd_event only queues the key, so the focus moves some time later.
  support::WaitUntil([&] { return start_.Focused().hwnd() == button.hwnd(); }, "Tab moves on");
  start_.Screenshot(L"twinseeker-focus");
  const RECT box = button.Bounds();
  const HDC screen = GetDC(nullptr);
  // The colours along one line, without 4 pixels at either end. A solid line gives one colour, a
  // dotted one at least two.
  const auto row = [&](int y) {
    std::set<COLORREF> colors;
    for (int x = box.left + 4; x < box.right - 4; ++x) colors.insert(GetPixel(screen, x, y));
    return colors;
  };
  const std::set<COLORREF> white{RGB(255, 255, 255)};
  EXPECT_EQ(row(box.top + 2), white);
  EXPECT_EQ(row(box.top + 3), white);
  // bottom lies one past the last line, so bottom - 3 is the third line from below, as top + 2 is
  // the third from above.
  EXPECT_EQ(row(box.bottom - 3), white);
  EXPECT_EQ(row(box.top + 5), std::set<COLORREF>{RGB(0x68, 0x68, 0x68)}) << "the face, undotted";
  ReleaseDC(nullptr, screen);
}

TEST_F(Twinseeker, TheHeadersXEndsTheProgram) {
  start_.Find(L"X").Click();
  EXPECT_EQ(app_.WaitExit(), 0u);
}

TEST_F(Twinseeker, CancelEndsTheProgramInTheMiddleOfAFile) {
  // Far more than can be read while a test waits.
  for (const auto* name : {L"a.iso", L"b.iso"}) support::PlantSparseFile(tree_ / name, 1ull << 40);
  ChooseTree();
  // Taken while the start window is still on the screen, for the comparison with the main window's
  // band.
  const std::vector<COLORREF> start_band = BandPixels(start_);
  start_.Find(Text::Next).Click();
  const Window main = app_.WaitWindowWith(Text::ComparingFiles);
  main.Screenshot(L"twinseeker-comparing");
  EXPECT_TRUE(BandPixels(main) == start_band) << "both windows have one header";
  EXPECT_TRUE(main.Has(Text::LookingForDuplicates));
  main.Find(Text::Cancel).Click();
  app_.AnswerMessage(IDYES);
  EXPECT_EQ(app_.WaitExit(), 0u);
}

}  // namespace
