#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>

#include "apps/file-tools/button_face.h"
#include "apps/file-tools/long_history.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/host_moves.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"

namespace {

using common::Text;
using support::Names;
using support::Window;

constexpr uint64_t kMebibyte = 1 << 20;
constexpr wchar_t kHistory[] = L"C:\\Suite\\sHistory.hst";

void Command(const support::App& app, const Window& list, const wchar_t* file, Text item) {
  list.RightClickRow(list.FindRow(file));
  app.PickMenu(item);
}

TEST(Bulkfinder, SearchesByItselfAndActsOnWhatItFound) {
  const support::TempTree tree, target;
  support::PlantSparseFile(tree / L"Videos\\holiday, 2013.avi", 700 * kMebibyte);
  support::PlantSparseFile(tree / L"archive.zip", 50 * kMebibyte);
  support::PlantSparseFile(tree / L"small.zip", 50 * kMebibyte - 1);
  support::Must(win::SetAttributes(support::PlantSparseFile(tree / L"swap.sys", 5120 * kMebibyte),
                                   FILE_ATTRIBUTE_SYSTEM));
  const support::Seams seams;
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 3  Total Size: 5.73 GB");
  EXPECT_EQ(support::Content(kHistory), "*.*\r\n");
  const Window main = app.WaitWindow(Text::BulkfinderWindowTitle);
  const Window list = main.Find(L"Results");
  EXPECT_EQ(list.Column(1), (Names{L"5 GB", L"700 MB", L"50 MB"}));
  main.Screenshot(L"bulkfinder");
  {
    // The title stands on the page itself: no band lies across the top.
    const RECT box = main.Bounds();
    const HDC screen = GetDC(nullptr);
    const COLORREF corner = GetPixel(screen, box.left + 8, box.top + 8);
    const COLORREF above_title = GetPixel(screen, box.left + 300, box.top + 6);
    ReleaseDC(nullptr, screen);
    for (const COLORREF pixel : {corner, above_title}) {
      EXPECT_GT(std::min({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}), 0xE0) << pixel;
    }
  }
  list.ClickHeading(1);
  EXPECT_EQ(list.Column(), (Names{L"archive.zip", L"holiday, 2013.avi", L"swap.sys"}));

  Command(app, list, L"holiday, 2013.avi", Text::OpenContainingFolder);
  support::WaitUntil(
      [&] { return seams.Launched(L"/select,\"" + tree / L"Videos\\holiday, 2013.avi\""); },
      "Explorer is asked for");
  Command(app, list, L"swap.sys", Text::Delete);
  Command(app, list, L"archive.zip", Text::Copy);
  app.AnswerFileDialog(target.path());
  support::WaitUntil([&] { return target.Has(L"archive.zip"); }, "the copy is there");
  for (const int answer : {IDNO, IDYES}) {
    EXPECT_TRUE(tree.Has(L"Videos\\holiday, 2013.avi"));
    Command(app, list, L"holiday, 2013.avi", Text::MoveTo);
    app.AnswerFileDialog(target.path());
    EXPECT_EQ(app.AnswerMessage(answer), TextOf(Text::MoveSelectedQuestion) + L" " + target.path());
  }
  Command(app, list, L"archive.zip", Text::Delete);
  app.AnswerMessage(IDYES);
  support::WaitUntil([&] { return !tree.Has(L"archive.zip"); }, "the file is recycled");
  EXPECT_EQ(tree.Files(), (Names{L"small.zip", L"swap.sys"}));
  EXPECT_EQ(target.Files(), (Names{L"archive.zip", L"holiday, 2013.avi"}));
  EXPECT_EQ(win::QueryRecycleBin()->items, 1u);
  EXPECT_EQ(list.RowCount(), 3);
  support::Must(win::EmptyRecycleBin());

  main.Find(Text::Cancel).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
  EXPECT_EQ(app.WaitExit(), 0u);
}

// The folder of a listed file turns into a link to the user's own folder after the search.
TEST(Bulkfinder, ActsOnlyOnTheFileThatItListed) {
  const support::TempTree tree, keep, target;
  support::PlantSparseFile(tree / L"x\\big.bin", 60 * kMebibyte);
  keep.Write(L"x\\big.bin", std::string(800'000, 'u'));
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 1  Total Size: 60 MB");
  const Window list = app.WaitWindow(Text::BulkfinderWindowTitle).Find(L"Results");
  support::Must(win::MovePath(tree / L"x", tree / L"aside"));
  tree.Link(L"x", keep / L"x");
  const auto spared = [&](std::wstring_view participle) {
    return L"1 file could not be " + std::wstring(participle) +
           L".\n\nThese are no longer the files that were found, so they were left alone:\n" +
           tree / L"x\\big.bin";
  };

  const uint64_t recycled = win::QueryRecycleBin()->items;
  Command(app, list, L"big.bin", Text::Delete);
  app.AnswerMessage(IDYES);
  app.WaitMessage().Screenshot(L"bulkfinder-spared");
  EXPECT_EQ(app.AnswerMessage(), spared(L"moved to the Recycle Bin"));
  Command(app, list, L"big.bin", Text::MoveTo);
  app.AnswerFileDialog(target.path());
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.AnswerMessage(), spared(L"moved"));
  EXPECT_EQ(keep.Read(L"x\\big.bin"), std::string(800'000, 'u'));
  EXPECT_EQ(tree.Files(), Names{L"aside\\big.bin"});
  EXPECT_EQ(target.Files(), Names{});
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
  app.WaitWindow(Text::BulkfinderWindowTitle).Find(Text::Cancel).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
  EXPECT_EQ(app.WaitExit(), 0u);
}

// After the search one listed file has been written to, which under Wine moves its creation time
// too; one has gone; one is replaced by a file of the user's with its time of writing; and one by a
// file of the user's that has its number, as ext4 under Wine hands a freed number to the next new
// file. Wine keeps no creation time of its own, so only the new number tells the third apart.
TEST(Bulkfinder, ActsOnNoNewFileThatGotTheListedFilesNumberNorOneWrittenToSince) {
  const support::TempTree tree, target;
  const std::wstring edited = support::PlantSparseFile(tree / L"x\\edited.bin", 80 * kMebibyte);
  const std::wstring gone = support::PlantSparseFile(tree / L"x\\gone.bin", 70 * kMebibyte);
  const std::wstring replaced = support::PlantSparseFile(tree / L"x\\replaced.bin", 60 * kMebibyte);
  const std::wstring reused = support::PlantSparseFile(tree / L"x\\reused.bin", 50 * kMebibyte);
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 4  Total Size: 260 MB");
  const Window list = app.WaitWindow(Text::BulkfinderWindowTitle).Find(L"Results");
  ASSERT_EQ(list.Column(), (Names{L"edited.bin", L"gone.bin", L"replaced.bin", L"reused.bin"}));
  Sleep(20);
  support::Must(win::File::Open(edited, win::File::Mode::kAppend)
                    ->Write(win::AsBytes(std::string_view("edited"))));
  support::Must(win::Remove(gone).status);
  const std::wstring copy = tree.Write(L"copy.bin", std::string(800'000, 'u'));
  support::CopyTimes(replaced, copy);
  support::Must(win::MovePath(copy, replaced, win::IfExists::kReplace));
  support::ReplaceKeepingIndex(reused, std::string(900'000, 'u'));

  const uint64_t recycled = win::QueryRecycleBin()->items;
  const std::wstring stayed =
      L".\n\nThese have changed since they were found, so they were left alone:\n" + edited +
      L"\n" + reused + L"\n\nThese are no longer there:\n" + gone +
      L"\n\nThese are no longer the files that were found, so they were left alone:\n" + replaced;
  list.SelectRow(0);
  list.SelectRow(3, {.shift = true});
  list.RightClickRow(0);
  app.PickMenu(Text::Delete);
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.AnswerMessage(), L"4 files could not be moved to the Recycle Bin" + stayed);
  list.RightClickRow(0);
  app.PickMenu(Text::MoveTo);
  app.AnswerFileDialog(target.path());
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.AnswerMessage(), L"4 files could not be moved" + stayed);
  EXPECT_EQ(tree.Read(L"x\\replaced.bin"), std::string(800'000, 'u'));
  EXPECT_EQ(tree.Read(L"x\\reused.bin"), std::string(900'000, 'u'));
  EXPECT_EQ(tree.Files(), (Names{L"x\\edited.bin", L"x\\replaced.bin", L"x\\reused.bin"}));
  EXPECT_EQ(target.Files(), Names{});
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
  app.WaitWindow(Text::BulkfinderWindowTitle).Find(Text::Cancel).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
  EXPECT_EQ(app.WaitExit(), 0u);
}

// Right after the check, a program outside Wine puts a folder of the user's in the place of the one
// that holds the listed file, with a file of that name: the shell takes the user's file by the
// path, and the user reads so, by the path. A move does not go beyond 259 characters.
TEST(Bulkfinder, SaysWhenTheShellTookAnotherFileOfTheNameInItsStead) {
  for (const bool deep : {false, true}) {
    SCOPED_TRACE(deep ? "beyond 260 characters" : "a short path");
    const support::TempTree tree, target;
    const std::wstring base = deep ? tree.Folder(support::LongFolderName()) : tree.path();
    const std::wstring listed = support::PlantSparseFile(base + L"\\x\\big.bin", 60 * kMebibyte);
    ASSERT_EQ(listed.size() >= MAX_PATH, deep);
    const support::Seams seams;
    const support::App app(L"bulkfinder");
    EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 1  Total Size: 60 MB");
    const Window list = app.WaitWindow(Text::BulkfinderWindowTitle).Find(L"Results");
    const auto swap_folder = [&] {
      support::PlantFile(base + L"\\new\\big.bin", "user's");
      seams.AfterShellCheck({support::HostMoveCommand(base + L"\\x", base + L"\\x-aside"),
                             support::HostMoveCommand(base + L"\\new", base + L"\\x")});
    };
    const auto put_back = [&] {
      support::Must(win::RemoveEmptyFolder(base + L"\\x").status);
      support::Must(win::MovePath(base + L"\\x-aside", base + L"\\x"));
    };

    const uint64_t recycled = win::QueryRecycleBin()->items;
    swap_folder();
    Command(app, list, L"big.bin", Text::Delete);
    app.AnswerMessage(IDYES);
    if (!deep) app.WaitMessage().Screenshot(L"bulkfinder-taken-in-stead");
    EXPECT_EQ(app.AnswerMessage(),
              L"1 file could not be moved to the Recycle Bin.\n\nAnother file of this name went to "
              L"the Recycle Bin in its stead; the listed file stayed:\n" +
                  listed);
    EXPECT_TRUE(seams.RanAfterShellCheck());
    EXPECT_EQ(win::QueryRecycleBin()->items, recycled + 1);
    EXPECT_EQ(win::QueryFile(base + L"\\x-aside\\big.bin")->size, 60 * kMebibyte);
    EXPECT_FALSE(win::Exists(listed));
    if (!deep) {
      put_back();
      swap_folder();
      Command(app, list, L"big.bin", Text::MoveTo);
      app.AnswerFileDialog(target.path());
      app.AnswerMessage(IDYES);
      EXPECT_EQ(app.AnswerMessage(),
                L"1 file could not be moved.\n\nAnother file of this name was moved to the folder "
                L"in its stead; the listed file stayed:\n" +
                    listed);
      EXPECT_EQ(target.Read(L"big.bin"), "user's");
      EXPECT_EQ(win::QueryFile(base + L"\\x-aside\\big.bin")->size, 60 * kMebibyte);
    }
    // With nothing in the way, the listed file goes.
    put_back();
    Command(app, list, L"big.bin", Text::Delete);
    app.AnswerMessage(IDYES);
    support::WaitUntil([&] { return !win::Exists(listed); }, "the file is recycled");
    EXPECT_EQ(win::QueryRecycleBin()->items, recycled + 2);
    support::Must(win::EmptyRecycleBin());
    app.WaitWindow(Text::BulkfinderWindowTitle).Find(Text::Cancel).Click();
    EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
    EXPECT_EQ(app.WaitExit(), 0u);
  }
}

// Deep down, the listed file and a small file of the user's share one 8.3 form, which leads to the
// user's: the recycle bin cannot be given the listed file, and the user is told why.
TEST(Bulkfinder, RecyclesNoOtherFileByASharedShortForm) {
  const support::TempTree tree;
  const std::wstring deep = tree.Folder(std::wstring(120, L'x') + L"\\" + std::wstring(120, L'y'));
  const auto [one, other] = support::SharedShortForm(deep, L"Quarterly report", L".bin");
  // Written over where they lie, so that the one that the form reaches stays the same.
  support::PlantFile(one);
  support::PlantFile(other);
  const bool one_is_reached = *win::QueryFileId(win::ShortPath(one)) == *win::QueryFileId(one);
  const std::wstring users = one_is_reached ? one : other;
  const std::wstring listed = one_is_reached ? other : one;
  support::PlantFile(users, std::string(10'000, 'u'));
  support::PlantSparseFile(listed, 60 * kMebibyte);
  ASSERT_EQ(*win::QueryFileId(win::ShortPath(listed)), *win::QueryFileId(users));

  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 1  Total Size: 60 MB");
  const Window list = app.WaitWindow(Text::BulkfinderWindowTitle).Find(L"Results");
  const uint64_t recycled = win::QueryRecycleBin()->items;
  const std::wstring question =
      L"This file cannot be moved to the Recycle Bin. Its path is too long, and the short form "
      L"that would fit leads to another file.\r\n\r\n" +
      listed + L"\r\n\r\nDelete it permanently?";
  for (const int answer : {IDNO, IDYES}) {
    Command(app, list, win::FileName(listed).c_str(), Text::Delete);
    app.AnswerMessage(IDYES);
    if (answer == IDYES) app.WaitMessage().Screenshot(L"bulkfinder-short-form");
    EXPECT_EQ(app.AnswerMessage(answer), question);
    EXPECT_EQ(support::Content(users), std::string(10'000, 'u'));
    EXPECT_EQ(win::Exists(listed), answer == IDNO);
  }
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
  app.WaitWindow(Text::BulkfinderWindowTitle).Find(Text::Cancel).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
  EXPECT_EQ(app.WaitExit(), 0u);
}

// Wine names the place of "big.bin." and "big.bin " as that of "big.bin", which is the user's and
// opened by the same path may be what Wine finds, and so for a file in "dir.": the listed ones go,
// for good, when the user agrees; the user's stay.
TEST(Bulkfinder, ANameEndingInADotOrABlankGoesForGoodWhenTheUserAgrees) {
  const support::TempTree tree;
  // The row of the one in "dir." by its folder: the names of the rows show no trailing blank.
  const struct {
    const wchar_t* name;
    std::wstring row;
  } kListed[] = {{L"big.bin.", L"big.bin."},
                 {L"big.bin ", L"big.bin "},
                 {L"dir.\\big.bin", tree.path() + L"\\dir.\\"}};
  for (const auto& listed : kListed) support::PlantSparseFile(tree / listed.name, 60 * kMebibyte);
  tree.Write(L"big.bin", std::string(800'000, 'u'));
  tree.Write(L"dir\\big.bin", std::string(800'000, 'u'));
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 3  Total Size: 180 MB");
  const Window list = app.WaitWindow(Text::BulkfinderWindowTitle).Find(L"Results");
  const uint64_t recycled = win::QueryRecycleBin()->items;
  for (const auto& [name, row] : kListed) {
    for (const int answer : {IDNO, IDYES}) {
      Command(app, list, row.c_str(), Text::Delete);
      app.AnswerMessage(IDYES);
      if (answer == IDYES) app.WaitMessage().Screenshot(L"bulkfinder-trailing-dot");
      EXPECT_EQ(app.AnswerMessage(answer),
                L"This file cannot be moved to the Recycle Bin. It has a name that the Recycle "
                L"Bin cannot take.\r\n\r\n" +
                    tree / name + L"\r\n\r\nDelete it permanently?");
      if (answer == IDYES) {
        support::WaitUntil([&] { return !tree.Has(name); }, "the file is deleted");
      }
      EXPECT_EQ(tree.Has(name), answer == IDNO);
    }
  }
  EXPECT_EQ(tree.Files(), (Names{L"big.bin", L"dir\\big.bin"}));
  EXPECT_EQ(tree.Read(L"big.bin"), std::string(800'000, 'u'));
  EXPECT_EQ(tree.Read(L"dir\\big.bin"), std::string(800'000, 'u'));
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
  app.WaitWindow(Text::BulkfinderWindowTitle).Find(Text::Cancel).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
  EXPECT_EQ(app.WaitExit(), 0u);
}

// A file found in "dir" is a host's link to the user's file in "dir." beside it, which Wine shows
// in the same place: it is not moved to the Recycle Bin, and is named; the user's file stays.
TEST(Bulkfinder, ALinkIntoATwinOfItsFolderIsLeftAndNamed) {
  const support::TempTree tree;
  const std::wstring users = support::PlantSparseFile(tree / L"dir.\\big.bin", 60 * kMebibyte);
  const std::wstring link = tree.Link(L"dir\\big.bin", users);
  const std::wstring row = tree.path() + L"\\dir\\";
  const std::wstring left =
      L"1 file could not be moved to the Recycle Bin.\n\nThese, or a folder on their path, have a "
      L"twin beside them whose name differs only in case or in dots or blanks at its end, which "
      L"cannot be told apart from them, so they were left alone:\n" +
      link;
  const uint64_t recycled = win::QueryRecycleBin()->items;
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 2  Total Size: 120 MB");
  const Window list = app.WaitWindow(Text::BulkfinderWindowTitle).Find(L"Results");
  Command(app, list, row.c_str(), Text::Delete);
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.AnswerMessage(), left);
  EXPECT_EQ(win::QueryFile(users)->size, 60 * kMebibyte);
  EXPECT_TRUE(tree.Has(L"dir\\big.bin"));
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
}

// A search with no least size lists folders too. The user deletes a listed file alone, and another
// program saves report.doc into its listed folder at the moment that bulkfinder opens the file: the
// folder is then changed, and stays with report.doc when the user deletes it with another file.
TEST(Bulkfinder, AFolderThatAnotherProgramSavedIntoDuringTheActStaysAsChanged) {
  const support::TempTree fix(L"C:\\Fix");
  const std::wstring folder = fix / L"proj.qqz";
  const std::wstring junk = support::PlantFile(folder + L"\\junk.qqz", "listed");
  support::PlantFile(fix / L"other.qqz", "listed");
  const support::Seams seams;
  const support::App app(L"bulkfinder");
  app.AnswerMessage();
  const Window main = app.WaitWindow(Text::BulkfinderWindowTitle);
  main.Combo().Type(L"qqz");
  main.Find(Text::Search).Click();
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 3  Total Size: 12 byte");
  const Window list = main.Find(L"Results");
  seams.PauseAt(junk);
  Command(app, list, L"junk.qqz", Text::Delete);
  app.AnswerMessage(IDYES);
  seams.WhilePaused([&] { support::PlantFile(folder + L"\\report.doc", "user's"); });
  support::WaitUntil([&] { return !win::Exists(junk); }, "the file is recycled");
  // A folder is deleted along with a file that the user right-clicks.
  list.SelectRow(list.FindRow(L"proj.qqz"));
  list.SelectRow(list.FindRow(L"other.qqz"), {.control = true});
  Command(app, list, L"other.qqz", Text::Delete);
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.AnswerMessage(),
            L"1 folder could not be moved to the Recycle Bin.\n\nThese have changed since they "
            L"were found, so they were left alone:\n" +
                folder);
  EXPECT_EQ(support::Content(folder + L"\\report.doc"), "user's");
  main.Find(Text::Cancel).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), TextOf(Text::ExitQuestion));
  EXPECT_EQ(app.WaitExit(), 0u);
  // Later searches start from no history of their own.
  support::Must(win::Remove(kHistory).status);
}

TEST(Bulkfinder, OptionsHoldTheCriteriaOfTheNextSearch) {
  const support::TempTree documents(win::JoinPath(win::KnownFolder(CSIDL_PERSONAL), L"Big"));
  support::PlantSparseFile(documents / L"a.big", 5120);
  support::PlantSparseFile(documents / L"b.big", 5119);
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 0  Total Size: 0 byte");
  const Window main = app.WaitWindow(Text::BulkfinderWindowTitle);
  EXPECT_FALSE(main.Has(Text::LookingForLargeFiles));
  EXPECT_FALSE(main.Has(Text::Options));
  // The criteria lie below the window's edge, where only the keyboard reaches them.
  const Window pattern = main.Combo();
  const Window locations = main.Find(L"Locations");
  for (const Window& hidden : {pattern, locations, main.Find(L"Add Folder"), main.Find(L"Size")}) {
    EXPECT_GE(hidden.Bounds().top, main.Bounds().bottom) << hidden.Text();
  }
  pattern.Type(L".big");
  locations.Focus();
  locations.Press(VK_DOWN);
  locations.Press(VK_SPACE);
  EXPECT_TRUE(locations.IsRowChecked(0));
  main.TabTo(L"Size").Press(VK_RETURN);

  const Window options = app.WaitWindowWith(L"Files sizes");
  options.Screenshot(L"bulkfinder-options");
  file_tools_test::ExpectFlatButtonFaces(options.Find(L"Next"), RGB(17, 175, 227),
                                         options.Find(L"Select the file sized:"));
  EXPECT_EQ(options.Edit(1).Text(), L"5242880");
  options.Edit().Type(L"2x000");
  options.Edit(1).WaitText(L"1072693248");
  options.Combo().Select(L"GB");
  options.Edit(1).WaitText(L"2147483648");
  options.Combo().Select(L"KB");
  options.Edit().Type(L"5");
  options.Find(L"Ignore files smaller than...").SetChecked(true);
  options.Find(L"Next").Click();
  options.WaitGone();

  main.Find(Text::Search).Click();
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. Files found: 1  Total Size: 5 KB");
  EXPECT_EQ(support::Content(kHistory), ".big\r\n*.*\r\n");

  main.TabTo(L"Size").Press(VK_RETURN);
  app.WaitWindowWith(L"Files sizes").Find(L"X").Click();
  EXPECT_EQ(app.WaitExit(), 0u);
}

// Its Search and Stop captions are then one and the same.
TEST(Bulkfinder, SearchesWithALanguageFileThatLacksItsTexts) {
  support::PlantFile(L"C:\\Suite\\Lang\\Bare.lng", "");
  const support::ScratchKey choice({HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quorvanex\\Moskarin 6"});
  choice.Write(L"", L"Language", L"Bare.lng");
  const support::App app(L"bulkfinder");
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed. : 0  : 0 byte");
  app.WaitWindow().Close();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST(Bulkfinder, TheMouseMovesTheWindow) {
  const support::App app(L"bulkfinder");
  app.AnswerMessage();
  const Window main = app.WaitWindow(Text::BulkfinderWindowTitle);
  const RECT before = main.Bounds();
  SetCursorPos(before.left + 200, before.top + 36);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  int step = 0;
  support::WaitUntil(
      [&] {
        SetCursorPos(before.left + 210 + ++step % 20, before.top + 36);
        return main.Bounds().left > before.left;
      },
      "the window follows the pointer");
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  support::WaitUntil(
      [&] {
        GUITHREADINFO state{.cbSize = sizeof state};
        return GetGUIThreadInfo(GetWindowThreadProcessId(main.hwnd(), nullptr), &state) &&
               !state.hwndCapture;
      },
      "the drag has ended");
  main.Find(Text::Cancel).Click();
  app.AnswerMessage(IDYES);
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST(Bulkfinder, AnswersAtOnceWithAHugeHistoryAndKeepsItsNewestEntries) {
  using file_tools_test::PlantedHistory;
  const auto search = [](int number) { return "search " + std::to_string(number); };
  // The first of the newest entries, or none.
  const struct {
    std::string content;
    int first;
  } kCases[] = {
      {PlantedHistory::None(), -1},        {PlantedHistory::Lines(), 0},
      {PlantedHistory::Utf16Lines(), 0},   {PlantedHistory::Endless(), -1},
      {PlantedHistory::DamagedHead(), 1},  {PlantedHistory::DamagedTail(), 0},
      {PlantedHistory::DamagedLines(), 0},
  };
  ULONGLONG bare_start_ms = 0;
  for (const auto& [content, first] : kCases) {
    const PlantedHistory history(content);
    const ULONGLONG start = GetTickCount64();
    const support::App app(L"bulkfinder");
    const Window main = app.WaitWindow(Text::BulkfinderWindowTitle);
    const ULONGLONG start_ms = GetTickCount64() - start;
    if (content.empty()) bare_start_ms = start_ms;
    EXPECT_LT(start_ms, bare_start_ms + 1000) << content.size();
    EXPECT_LT(file_tools_test::MillisecondsToAnswer(main),
              file_tools_test::kMostMillisecondsToAnswer)
        << content.size();
    app.AnswerMessage();
    EXPECT_LT(file_tools_test::MillisecondsToAnswer(main),
              file_tools_test::kMostMillisecondsToAnswer)
        << content.size();
    const Names kept = main.Combo().Column();
    const std::string saved = support::Content(kHistory);
    if (first >= 0) {
      // Half from each end, less the middle one to make room.
      ASSERT_EQ(kept.size(), 1000u) << content.size();
      EXPECT_EQ(kept.front(), win::FromAnsi(search(first)));
      EXPECT_EQ(kept[499], win::FromAnsi(search(first + 499)));
      EXPECT_EQ(kept[500], L"search 99501");
      EXPECT_EQ(kept.back(), L"*.*");
      EXPECT_TRUE(saved.starts_with("*.*\r\nsearch 99999\r\nsearch 99998\r\n"));
      EXPECT_NE(saved.find("\r\nsearch 99501\r\n" + search(first + 499) + "\r\n"),
                std::string::npos);
      EXPECT_TRUE(saved.ends_with("\r\n" + search(first + 1) + "\r\n" + search(first) + "\r\n"));
      EXPECT_EQ(std::ranges::count(saved, '\n'), 1000);
    } else {
      EXPECT_EQ(kept, Names{L"*.*"});
      EXPECT_EQ(saved, "*.*\r\n");
    }
    main.Close();
    EXPECT_EQ(app.WaitExit(), 0u);
  }
}

}  // namespace
