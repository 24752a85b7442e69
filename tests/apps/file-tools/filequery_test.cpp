#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <tuple>

#include "apps/file-tools/button_face.h"
#include "apps/file-tools/long_history.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/host_moves.h"
#include "support/seams.h"
#include "ui/font.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/remove.h"
#include "win/text.h"

namespace {

using support::Names;
using support::Window;

// Between the folder and its links in the question about deleting it for good.
constexpr wchar_t kLinksStay[] =
    L"\r\n\r\nThese links in it will be left alone, since deleting them would delete what they "
    L"lead to, and so will the folder:\r\n";

// The names in a folder in the order of its own records, which an erase follows.
Names RecordOrder(const std::wstring& folder) {
  Names order;
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileW(win::ExtendedPath(folder + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return order;
  do {
    if (found.cFileName[0] != L'.') order.push_back(found.cFileName);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return order;
}

class Filequery : public testing::Test {
 protected:
  Names Search(const wchar_t* text) {
    main_.Combo().Type(text);
    main_.Find(L"Serach").Click();
    EXPECT_EQ(app_.AnswerMessage(), L"Search Completed");
    return list_.Column();
  }

  void Command(const wchar_t* file, const wchar_t* item) {
    list_.RightClickRow(list_.FindRow(file));
    app_.PickMenu(item);
  }

  const support::TempTree tree_{L"C:\\Fixtures\\My papers"};
  const support::Seams seams_;
  const support::App app_{L"filequery", {tree_.path()}};
  const Window main_ = app_.WaitWindow(L"PC Vorlen 2014 - filequery");
  const Window list_ = main_.Find(L"Results");
};

TEST_F(Filequery, SearchesTheFolderThatItsVerbPassesAndSortsTheRows) {
  tree_.Write(L"b letter.txt", std::string(2048, 'x'));
  tree_.Write(L"Letters\\A.txt", std::string(900, 'x'));
  support::PlantSparseFile(tree_ / L"Letters\\c.doc", 5 << 20);
  EXPECT_EQ(*win::ReadRegValue({HKEY_CLASSES_ROOT, L"directory\\shell\\filequery\\command"}, L""),
            win::RegValue::String(L"", L"\"C:\\Suite\\filequery.exe\" \"%1\""));
  EXPECT_FALSE(main_.HasContaining(L"please wait"));
  EXPECT_EQ(GetWindowLongW(main_.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  RECT client;
  GetClientRect(main_.hwnd(), &client);
  EXPECT_EQ(client.right, 852) << "12780 twips";
  EXPECT_EQ(client.bottom, 574) << "8610 twips";
  const Window locations = main_.Find(L"Locations");
  EXPECT_EQ(locations.Column(), (Names{L"My Documents", L"Desktop", L"C:", tree_.path()}));
  // Room for each name after its tick box and icon, and for each heading: the list scrolls
  // sideways rather than cut one short.
  const auto text_width = [](const wchar_t* text) { return ui::MeasureText(text, {}).cx; };
  const auto column_width = [&](int column) {
    return static_cast<int>(locations.Send(LVM_GETCOLUMNWIDTH, column));
  };
  EXPECT_GE(column_width(0), 2 * 16 + text_width(tree_.path().c_str()) + 8);
  EXPECT_GE(column_width(1), text_width(L"Volume Name") + 12);
  // Both never fit side by side; the second lies wholly beyond the view.
  RECT view;
  GetClientRect(locations.hwnd(), &view);
  EXPECT_GE(column_width(0), view.right);

  EXPECT_EQ(Search(L".txt;.doc;letters;"),
            (Names{L"b letter.txt", L"Letters", L"A.txt", L"c.doc"}));
  EXPECT_FALSE(main_.HasContaining(L"please wait"));
  EXPECT_TRUE(main_.Has(L"Files Found: 4"));
  EXPECT_TRUE(main_.Has(L"Total Files Searched: 4"));
  EXPECT_EQ(list_.Cells(1), (Names{L"Letters", L"", tree_.path() + L"\\", L"", L"Folder"}));
  list_.SelectRow(0);
  list_.ClickHeading(1);
  EXPECT_EQ(list_.Column(1), (Names{L"", L"900 byte", L"2 KB", L"5 MB"}));
  EXPECT_EQ(list_.SelectedRow(), 2) << "the selection stays with its file";
  main_.Screenshot(L"filequery");
  list_.ClickHeading(1);
  EXPECT_EQ(list_.Column(1), (Names{L"5 MB", L"2 KB", L"900 byte", L""}));
  list_.ClickHeading(0);

  EXPECT_EQ(Search(L"*.*"), Names{L"c.doc"});
  EXPECT_EQ(Search(L".txt"), (Names{L"A.txt", L"b letter.txt"})) << "no minimum is left over";
  EXPECT_TRUE(support::Content(L"C:\\Suite\\sHistory.hst").starts_with(".txt\r\n*.*\r\n"));

  main_.Find(L"Size").Click();
  const Window sizes = app_.WaitWindowWith(L"Files sizes");
  sizes.Find(L"Ignore files larger than...").SetChecked(true);
  sizes.Screenshot(L"filequery-sizes");
  sizes.Combo(1).Select(L"Byte");
  sizes.Edit(1).Type(L"900");
  sizes.Find(L"OK").Click();
  EXPECT_EQ(Search(L".txt"), Names{L"A.txt"});

  main_.Find(L"help").Click();
  const Window help = app_.WaitWindowWith(L"Search symbols");
  help.Screenshot(L"filequery-help");
  help.Find(L"OK").Click();
  main_.Find(L"Cancel").Click();
  EXPECT_EQ(app_.AnswerMessage(IDYES), L"are you sure to exit");
  EXPECT_EQ(app_.WaitExit(), 0u);
}

TEST_F(Filequery, ButtonsAreFlatAndTurnAmberWithABlackCaptionUnderThePointer) {
  file_tools_test::ExpectFlatButtonFaces(main_.Find(L"Serach"), RGB(0x0D, 0x85, 0xAC),
                                         main_.Find(L"Look in:"));
  file_tools_test::ExpectFlatButtonFaces(main_.Find(L"Add Folder"), RGB(0x68, 0x68, 0x68),
                                         main_.Find(L"Look in:"));
}

TEST_F(Filequery, CopiesAndMovesTheSelectedRows) {
  const support::TempTree target;
  for (const auto* name : {L"a.dat", L"b.dat", L"c.dat", L"d.dat", L"e.dat"}) tree_.Write(name);
  Search(L".dat;a.dat");

  Command(L"b.dat", L"Copy");
  app_.CancelFileDialog();
  list_.SelectRow(0);
  list_.SelectRow(2, {.shift = true});
  Command(L"b.dat", L"Copy");
  app_.AnswerFileDialog(target.path());
  Command(L"c.dat", L"Move to");
  app_.AnswerFileDialog(tree_.path());
  EXPECT_EQ(app_.AnswerMessage(), L"1 file could not be moved.");
  Command(L"c.dat", L"Move to");
  app_.AnswerFileDialog(target.path());
  list_.DoubleClickRow(list_.FindRow(L"e.dat"));
  support::WaitUntil([&] { return seams_.Launched(tree_ / L"e.dat"); }, "the file is opened");
  Command(L"d.dat", L"Properties");
  support::WaitUntil([&] { return seams_.Launched(L"properties " + tree_ / L"d.dat"); },
                     "the properties are asked for");
  EXPECT_EQ(target.Files(), (Names{L"a.dat", L"b.dat", L"c.dat"}));
  EXPECT_EQ(tree_.Files(), (Names{L"a.dat", L"b.dat", L"d.dat", L"e.dat"}));
}

// The shell takes no path of MAX_PATH or more, and Wine's overruns a buffer with one of a thousand
// characters, which would end the program: nothing is asked of it, and the search goes on.
TEST_F(Filequery, AsksTheShellNothingOfAFileTooDeepForItAndGoesOn) {
  const std::wstring deep =
      tree_.Write(win::Join(Names(5, std::wstring(230, L'd')), L"\\") + L"\\x.dat");
  EXPECT_EQ(Search(L"x.dat"), Names{L"x.dat"});
  Command(L"x.dat", L"Properties");
  list_.DoubleClickRow(0);
  Sleep(1000);
  EXPECT_TRUE(app_.IsRunning());
  EXPECT_FALSE(seams_.Launched(L"properties " + deep));
  EXPECT_FALSE(seams_.Launched(deep));
  EXPECT_EQ(Search(L"x.dat"), Names{L"x.dat"});
}

TEST_F(Filequery, DeleteAsksFirstAndSaysWhatStayed) {
  tree_.Write(L"a.dat");
  const std::wstring in_use = tree_.Write(L"b.dat");
  const support::HeldOpen held(in_use);
  Search(L".dat");
  Command(L"a.dat", L"Delete");
  app_.AnswerMessage(IDNO);
  list_.SelectRow(1, {.control = true});
  EXPECT_TRUE(tree_.Has(L"a.dat"));
  Command(L"a.dat", L"Delete");
  EXPECT_EQ(app_.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_EQ(app_.AnswerMessage(),
            L"1 file could not be moved to the Recycle Bin.\n\nThese are in use:\n" + in_use);
  EXPECT_EQ(tree_.Files(), Names{L"b.dat"});
  EXPECT_EQ(win::QueryRecycleBin()->items, 1u);
  EXPECT_EQ(list_.RowCount(), 2);
}

// A named pipe of the host, which Wine lists as an empty file, is found but never opened to be
// read, and the user is told what it is.
TEST_F(Filequery, SaysThatANamedPipeIsOne) {
  const std::wstring pipe = support::PlantPipe(tree_ / L"pipe.dat");
  Search(L".dat");
  Command(L"pipe.dat", L"Delete");
  EXPECT_EQ(app_.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_EQ(app_.AnswerMessage(),
            L"1 file could not be moved to the Recycle Bin.\n\nThese are named pipes or devices, "
            L"not files, so they were left alone:\n" +
                pipe);
  EXPECT_EQ(tree_.Files(), Names{L"pipe.dat"});
}

TEST_F(Filequery, AFileTooDeepForTheRecycleBinGoesForGoodOnlyWhenTheUserAgrees) {
  // Too deep even in short form.
  const std::wstring deep = tree_.Write(win::Join(Names(30, L"abcdefghij"), L"\\") + L"\\d.dat");
  Search(L".dat");
  const uint64_t recycled = win::QueryRecycleBin()->items;
  for (const int answer : {IDNO, IDYES}) {
    Command(L"d.dat", L"Delete");
    app_.AnswerMessage(IDYES);
    const std::wstring question = app_.AnswerMessage(answer);
    EXPECT_TRUE(
        question.starts_with(L"This file cannot be moved to the Recycle Bin. Its path is "
                             L"too long.\r\n\r\n" +
                             deep))
        << testing::PrintToString(question);
  }
  support::WaitUntil([&] { return !win::Exists(deep); }, "the file is deleted");
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
}

// After the search, the folder of one listed file turns into a link to the user's own folder, and
// another is replaced by a file of the user's with the same name.
TEST_F(Filequery, DeletesAndMovesOnlyTheFilesThatItListed) {
  const support::TempTree keep, target;
  tree_.Write(L"x\\big.dat", "listed");
  tree_.Write(L"y.dat", "listed");
  keep.Write(L"x\\big.dat", "user's");
  EXPECT_EQ(Search(L".dat"), (Names{L"big.dat", L"y.dat"}));
  support::Must(win::MovePath(tree_ / L"x", tree_ / L"aside"));
  tree_.Link(L"x", keep / L"x");
  support::Must(
      win::MovePath(keep.Write(L"y.dat", "user's"), tree_ / L"y.dat", win::IfExists::kReplace));
  const auto spared = [&](std::wstring_view participle) {
    return L"2 files could not be " + std::wstring(participle) +
           L".\n\nThese are no longer the files that were found, so they were left alone:\n" +
           tree_ / L"x\\big.dat" + L"\n" + tree_ / L"y.dat";
  };

  const uint64_t recycled = win::QueryRecycleBin()->items;
  list_.SelectRow(0);
  list_.SelectRow(1, {.shift = true});
  Command(L"big.dat", L"Delete");
  app_.AnswerMessage(IDYES);
  EXPECT_EQ(app_.AnswerMessage(), spared(L"moved to the Recycle Bin"));
  Command(L"big.dat", L"Move to");
  app_.AnswerFileDialog(target.path());
  EXPECT_EQ(app_.AnswerMessage(), spared(L"moved"));
  EXPECT_EQ(keep.Read(L"x\\big.dat"), "user's");
  EXPECT_EQ(tree_.Read(L"y.dat"), "user's");
  EXPECT_EQ(tree_.Files(), (Names{L"aside\\big.dat", L"y.dat"}));
  EXPECT_EQ(target.Files(), Names{});
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
}

// Wine's shell leaves a file that another program holds where it is and calls the move done.
TEST_F(Filequery, SaysSoWhenTheShellLeavesAFileThatIsInUse) {
  const support::TempTree target;
  const std::wstring busy = tree_.Write(L"busy.dat", "listed");
  EXPECT_EQ(Search(L".dat"), Names{L"busy.dat"});
  const support::HeldOpen editor(busy, FILE_SHARE_READ | FILE_SHARE_WRITE);
  Command(L"busy.dat", L"Move to");
  app_.AnswerFileDialog(target.path());
  EXPECT_EQ(app_.AnswerMessage(),
            L"1 file could not be moved.\n\nThese are still where they were, though the system "
            L"reported them moved:\n" +
                busy);
  EXPECT_EQ(tree_.Read(L"busy.dat"), "listed");
  EXPECT_EQ(target.Files(), Names{});
}

// Under Wine a host's link in the target folder looks like a file of the name, and the shell, once
// the user lets it replace that, would write over the user's file that the link leads to.
TEST_F(Filequery, CopiesOverNoLinkInTheTargetFolder) {
  const support::TempTree keep, target;
  tree_.Write(L"report.dat", "listed");
  target.Link(L"report.dat", keep.Write(L"thesis.doc", "user's"));
  EXPECT_EQ(Search(L".dat"), Names{L"report.dat"});
  for (const wchar_t* command : {L"Copy", L"Move to"}) {
    Command(L"report.dat", command);
    app_.AnswerFileDialog(target.path());
    EXPECT_TRUE(app_.AnswerMessage().ends_with(
        L"\n\nIn the folder, the names of these lead to other files, so they were left alone:\n" +
        tree_ / L"report.dat"));
  }
  EXPECT_EQ(keep.Read(L"thesis.doc"), "user's");
  EXPECT_EQ(tree_.Read(L"report.dat"), "listed");
}

// Right after the check, a program outside Wine puts a host's link of the name in the target
// folder. The shell asks to replace it and, once the user lets it, copies through it over the file
// that it leads to: the user reads which file that was.
TEST_F(Filequery, SaysWhichFileACopyWroteOverThroughALinkPutInTheTargetFolder) {
  const support::TempTree keep, target, stage;
  tree_.Write(L"report.dat", "listed");
  const std::wstring users = keep.Write(L"thesis.doc", "user's");
  const std::wstring staged = stage.Link(L"report.dat", users);
  EXPECT_EQ(Search(L".dat"), Names{L"report.dat"});
  seams_.AfterShellCheck({support::HostMoveCommand(staged, target / L"report.dat")});
  Command(L"report.dat", L"Copy");
  app_.AnswerFileDialog(target.path());
  EXPECT_EQ(app_.WaitMessage().Text(), L"Confirm file overwrite");
  app_.AnswerMessage(IDYES);
  app_.WaitMessage().Screenshot(L"filequery-wrote-through-link");
  EXPECT_TRUE(app_.AnswerMessage().ends_with(
      L"\n\nA link of this name, put in the folder meanwhile, had the file copied over the one "
      L"that it leads to:\n" +
      users));
  EXPECT_TRUE(seams_.RanAfterShellCheck());
  EXPECT_EQ(tree_.Read(L"report.dat"), "listed");
}

// A file and a folder whose names end in a dot, beside the user's of the names without it, which
// Wine shows in the same place: the listed ones go, for good, when the user agrees.
TEST_F(Filequery, ANameEndingInADotGoesForGoodWhenTheUserAgrees) {
  tree_.Write(L"notes.qqz.", "listed");
  tree_.Write(L"proj.qqz.\\a.bin", "listed");
  tree_.Write(L"notes.qqz", "user's");
  tree_.Write(L"proj.qqz\\thesis.doc", "user's");
  EXPECT_EQ(Search(L"qqz"), (Names{L"notes.qqz", L"notes.qqz.", L"proj.qqz", L"proj.qqz."}));
  const uint64_t recycled = win::QueryRecycleBin()->items;
  for (const auto& [name, kind, ask] :
       {std::tuple(L"notes.qqz.", L"file", L"Delete it permanently?"),
        std::tuple(L"proj.qqz.", L"folder", L"Delete it and everything in it permanently?")}) {
    Command(name, L"Delete");
    app_.AnswerMessage(IDYES);
    EXPECT_EQ(app_.AnswerMessage(IDYES),
              L"This " + std::wstring(kind) +
                  L" cannot be moved to the Recycle Bin. It has a name that the Recycle Bin cannot "
                  L"take.\r\n\r\n" +
                  tree_ / name + L"\r\n\r\n" + ask);
    support::WaitUntil([&] { return !tree_.Has(name); }, "it is deleted");
  }
  EXPECT_EQ(tree_.Files(), (Names{L"notes.qqz", L"proj.qqz\\thesis.doc"}));
  EXPECT_EQ(tree_.Read(L"notes.qqz") + tree_.Read(L"proj.qqz\\thesis.doc"), "user'suser's");
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
}

TEST(FilequeryHistory, AnswersAtOnceWithAHugeHistoryAndKeepsItsNewestEntries) {
  using file_tools_test::PlantedHistory;
  const auto search = [](int number) { return "search " + std::to_string(number); };
  const support::TempTree tree;
  tree.Write(L"a.txt");
  // The first of the newest entries, or none.
  const struct {
    std::string content;
    int first;
  } kCases[] = {
      {PlantedHistory::None(), -1},       {PlantedHistory::Lines(), 0},
      {PlantedHistory::Endless(), -1},    {PlantedHistory::DamagedHead(), 1},
      {PlantedHistory::DamagedTail(), 0}, {PlantedHistory::DamagedLines(), 0},
  };
  ULONGLONG bare_start_ms = 0;
  for (const auto& [content, first] : kCases) {
    const PlantedHistory history(content);
    const ULONGLONG start = GetTickCount64();
    const support::App app(L"filequery", {tree.path()});
    const Window main = app.WaitWindow(L"PC Vorlen 2014 - filequery");
    const ULONGLONG start_ms = GetTickCount64() - start;
    if (content.empty()) bare_start_ms = start_ms;
    EXPECT_LT(start_ms, bare_start_ms + 1000) << content.size();
    EXPECT_LT(file_tools_test::MillisecondsToAnswer(main),
              file_tools_test::kMostMillisecondsToAnswer)
        << content.size();
    const Window box = main.Combo();
    if (first >= 0) {
      ASSERT_EQ(box.RowCount(), 1000) << content.size();
      EXPECT_EQ(box.Cells(0), Names{win::FromAnsi(search(first))});
      EXPECT_EQ(box.Cells(499), Names{win::FromAnsi(search(first + 499))});
      EXPECT_EQ(box.Cells(500), Names{L"search 99500"});
      EXPECT_EQ(box.Cells(999), Names{L"search 99999"});
      if (first == 0) {
        SendMessageW(box.hwnd(), CB_SHOWDROPDOWN, TRUE, 0);
        main.Screenshot(L"filequery-long-history");
        SendMessageW(box.hwnd(), CB_SHOWDROPDOWN, FALSE, 0);
      }
    } else {
      EXPECT_EQ(box.RowCount(), 0);
    }
    box.Type(L".txt");
    main.Find(L"Serach").Click();
    EXPECT_EQ(app.AnswerMessage(), L"Search Completed");
    EXPECT_LT(file_tools_test::MillisecondsToAnswer(main),
              file_tools_test::kMostMillisecondsToAnswer)
        << content.size();
    const std::string saved = support::Content(file_tools_test::kHistoryFile);
    if (first >= 0) {
      EXPECT_TRUE(saved.starts_with(".txt\r\nsearch 99999\r\n"));
      EXPECT_NE(saved.find("\r\nsearch 99501\r\n" + search(first + 499) + "\r\n"),
                std::string::npos);
      EXPECT_TRUE(saved.ends_with("\r\n" + search(first) + "\r\n"));
      EXPECT_EQ(std::ranges::count(saved, '\n'), 1000);
    } else {
      EXPECT_EQ(saved, ".txt\r\n");
    }
    main.Close();
    EXPECT_EQ(app.WaitExit(), 0u);
  }
}

// After the search one listed file has gone, one is replaced by a file of the user's that has its
// file number, as ext4 under Wine hands it on, one by a file of another number, and one has been
// written to. Under Wine a creation time follows the last write, so a file under the old number
// reads as changed.
TEST_F(Filequery, CopiesNoFileThatIsGoneReplacedOrChangedAndSaysWhich) {
  const support::TempTree target;
  for (const wchar_t* name : {L"a.dat", L"b.dat", L"c.dat", L"d.dat"}) tree_.Write(name, "listed");
  EXPECT_EQ(Search(L".dat"), (Names{L"a.dat", L"b.dat", L"c.dat", L"d.dat"}));
  support::Must(win::Remove(tree_ / L"a.dat").status);
  support::ReplaceKeepingIndex(tree_ / L"b.dat", "user's");
  support::Must(
      win::MovePath(tree_.Write(L"new", "user's"), tree_ / L"d.dat", win::IfExists::kReplace));
  {
    const FILETIME written = win::QueryFile(tree_ / L"c.dat")->modified;
    auto file = win::File::Open(tree_ / L"c.dat", win::File::Mode::kAppend);
    support::Must(file->Write(win::AsBytes(std::string_view(" and edited"))));
    support::Must(file->SetModified(written));
  }

  list_.SelectRow(0);
  list_.SelectRow(3, {.shift = true});
  Command(L"a.dat", L"Copy");
  app_.AnswerFileDialog(target.path());
  EXPECT_EQ(app_.AnswerMessage(),
            L"4 files could not be copied.\n\nThese are no longer there:\n" + tree_ / L"a.dat" +
                L"\n\nThese have changed since they were found, so they were left alone:\n" +
                tree_ / L"b.dat\n" + tree_ / L"c.dat" +
                L"\n\nThese are no longer the files that were found, so they were left alone:\n" +
                tree_ / L"d.dat");
  EXPECT_EQ(target.Files(), Names{});
  EXPECT_EQ(tree_.Read(L"b.dat"), "user's");
  EXPECT_EQ(tree_.Read(L"d.dat"), "user's");
}

// The folder that a search of C:\Fix for "qqz" lists, at a short path or at 301 characters.
class FilequeryFolder : public testing::TestWithParam<bool> {
 protected:
  FilequeryFolder() {
    const std::wstring way =
        GetParam() ? win::Join(Names(22, L"ABCDEFGH.IJK"), L"\\") + L"\\" : L"";
    folder_ = fix_ / (way + L"proj.qqz");
    support::PlantFile(folder_ + L"\\a.bin", "listed");
  }

  void Search() {
    main_.Combo().Type(L"qqz");
    main_.Find(L"Serach").Click();
    EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");
    EXPECT_EQ(list_.Column(), Names{L"proj.qqz"});
  }

  bool deep() const { return GetParam(); }

  void DeleteTheFirstTwoRows() {
    list_.SelectRow(0);
    list_.SelectRow(1, {.shift = true});
    list_.RightClickRow(0);
    app_->PickMenu(L"Delete");
    EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  }

  // Wine lists no link that leads nowhere, so the folder with the link goes first.
  const support::TempTree keep_{L"C:\\Keep"}, fix_{L"C:\\Fix"};
  std::wstring folder_;
  const support::Seams seams_;
  const std::unique_ptr<support::App> app_ =
      std::make_unique<support::App>(L"filequery", Names{fix_.path()});
  const Window main_ = app_->WaitWindow(L"PC Vorlen 2014 - filequery");
  const Window list_ = main_.Find(L"Results");
};

INSTANTIATE_TEST_SUITE_P(ShortAndDeep, FilequeryFolder, testing::Bool());

// A host's link in the folder to a file of the user's outside it. Wine's shell would delete the
// folder for good where its trash cannot take it, and follow the link, so the folder is not given
// to it; at the user's word all in it goes but the link, which the question and the warning name.
TEST_P(FilequeryFolder, DeletingItNeverFollowsALinkInIt) {
  const std::wstring users = keep_.Write(L"user.txt", "user's");
  const std::wstring link = support::PlantLink(folder_ + L"\\notes.txt", users);
  ASSERT_EQ(folder_.size(), deep() ? 301u : 15u);
  Search();
  const uint64_t recycled = win::QueryRecycleBin()->items;
  list_.RightClickRow(0);
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  app_->WaitMessage().Screenshot(deep() ? L"filequery-deep-folder-question"
                                        : L"filequery-folder-question");
  EXPECT_EQ(app_->AnswerMessage(IDYES),
            L"This folder cannot be moved to the Recycle Bin. " +
                std::wstring(deep() ? L"Its path is too long."
                                    : L"It holds links, and the Recycle Bin could delete what "
                                      L"they lead to.") +
                L"\r\n\r\n" + folder_ + kLinksStay + link +
                L"\r\n\r\nDelete everything else in it permanently?");
  if (deep()) app_->WaitMessage().Screenshot(L"filequery-link-in-folder");
  EXPECT_EQ(app_->AnswerMessage(),
            L"1 folder could not be deleted.\n\nThese links were left alone, "
            L"since deleting them would have deleted what they lead to, and so were the folders "
            L"that hold them:\n" +
                link);
  EXPECT_FALSE(win::Exists(folder_ + L"\\a.bin"));
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
  EXPECT_EQ(support::Content(users), "user's");
}

// A named pipe deep in a folder too deep for the Recycle Bin stays with the folder, and both the
// question and the warning name it.
TEST_P(FilequeryFolder, DeletingItForGoodNamesThePipeInItThatStays) {
  if (!deep()) GTEST_SKIP() << "a short folder goes to the Recycle Bin whole";
  const std::wstring pipe = support::PlantPipe(folder_ + L"\\sub\\fifo.dat");
  Search();
  list_.RightClickRow(0);
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  app_->WaitMessage().Screenshot(L"filequery-pipe-in-folder-question");
  EXPECT_EQ(app_->AnswerMessage(IDYES),
            L"This folder cannot be moved to the Recycle Bin. Its path is too long.\r\n\r\n" +
                folder_ +
                L"\r\n\r\nThese named pipes or devices in it will be left alone, since they are "
                L"not files, and so will the folder:\r\n" +
                pipe + L"\r\n\r\nDelete everything else in it permanently?");
  EXPECT_EQ(app_->AnswerMessage(),
            L"1 folder could not be deleted.\n\nThese are named pipes or devices, not files, so "
            L"they were left alone:\n" +
                pipe);
  // Wine tells no attributes of a pipe, so the folder's walk shows it.
  EXPECT_EQ(fix_.Files(), Names{pipe.substr(fix_.path().size() + 1)});
}

// 1500 files in the folder, and the user's folder "fresh" of the same names beside it. Once the
// first has gone, a program renames the folder aside and "fresh" into its path, with a Windows
// program's rename or with one of the host. The user's files all stay as they were, and the
// message names the folder.
TEST_P(FilequeryFolder, DeletingItLosesNothingOfAFolderRenamedIntoItsPath) {
  if (!deep()) GTEST_SKIP() << "a short folder goes to the Recycle Bin whole";
  const std::wstring fresh = fix_ / L"fresh";
  const std::wstring aside = fix_ / L"aside";
  for (const bool on_host : {false, true}) {
    for (int at = 0; at < 1500; ++at) {
      const std::wstring name = win::Format(L"\\n{:04}.dat", at);
      support::PlantFile(folder_ + name, "junk");
      support::PlantFile(fresh + name, win::ToUtf8(L"user's" + name));
    }
    Search();
    // The erase goes in the order of the folder's own records.
    const Names order = RecordOrder(folder_);
    ASSERT_FALSE(order.empty());
    const std::wstring first = folder_ + L"\\" + order.front();
    std::thread renamer([&] {
      while (win::Exists(first)) Sleep(0);
      if (on_host) {
        support::RenameOnHost(folder_, aside);
        support::RenameOnHost(fresh, folder_);
      } else {
        support::Must(win::MovePath(folder_, aside));
        support::Must(win::MovePath(fresh, folder_));
      }
    });
    list_.RightClickRow(0);
    app_->PickMenu(L"Delete");
    EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
    EXPECT_TRUE(app_->AnswerMessage(IDYES).ends_with(L"permanently?"));
    if (on_host) app_->WaitMessage().Screenshot(L"filequery-folder-moved-while-deleted");
    EXPECT_EQ(app_->AnswerMessage(),
              L"1 folder could not be deleted.\n\nThese folders were moved or replaced while they "
              L"were being deleted, so what was still in them was left alone:\n" +
                  folder_)
        << on_host;
    renamer.join();
    for (int at = 0; at < 1500; ++at) {
      const std::wstring name = win::Format(L"\\n{:04}.dat", at);
      ASSERT_EQ(support::Content(folder_ + name), win::ToUtf8(L"user's" + name)) << on_host;
    }
    EXPECT_FALSE(win::Exists(aside + L"\\a.bin")) << on_host;
    support::Must(win::MovePath(folder_, fresh));
    support::Must(win::MovePath(aside, folder_));
    support::PlantFile(folder_ + L"\\a.bin", "listed");
  }
}

// 1500 files and a subfolder "sub" in the folder, and the user's folder "fresh" beside it. Once
// the first file has gone, and before the erase has come to "sub", a program renames "sub" aside
// and "fresh" into its name. The user's folder is not entered: its files all stay, and the message
// names it as no longer what was found.
TEST_P(FilequeryFolder, DeletingItLosesNothingOfAFolderRenamedIntoASubfoldersName) {
  if (!deep()) GTEST_SKIP() << "a short folder goes to the Recycle Bin whole";
  const std::wstring fresh = fix_ / L"fresh";
  const std::wstring sub = folder_ + L"\\sub";
  for (int at = 0; at < 1500; ++at) {
    support::PlantFile(folder_ + win::Format(L"\\n{:04}.dat", at), "junk");
  }
  for (int at = 0; at < 20; ++at) {
    const std::wstring name = win::Format(L"\\n{:04}.dat", at);
    support::PlantFile(sub + name, "junk");
    support::PlantFile(fresh + name, win::ToUtf8(L"user's" + name));
  }
  Search();
  // The erase goes in the order of the folder's own records: the first is a file, and "sub" lies
  // far enough behind it.
  const Names order = RecordOrder(folder_);
  const auto at_sub = std::ranges::find(order, L"sub") - order.begin();
  ASSERT_GT(at_sub, 100) << "a name that the folder lists earlier is needed";
  const std::wstring first = folder_ + L"\\" + order.front();
  // Joined on the way out, also where the erase never comes.
  std::jthread renamer([&] {
    for (const uint64_t end = GetTickCount64() + 30000; win::Exists(first);) {
      if (GetTickCount64() > end) return;
      Sleep(0);
    }
    support::Must(win::MovePath(sub, fix_ / L"aside"));
    support::Must(win::MovePath(fresh, sub));
  });
  list_.RightClickRow(0);
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_TRUE(app_->AnswerMessage(IDYES).ends_with(L"permanently?"));
  app_->WaitMessage().Screenshot(L"filequery-folder-renamed-into-a-subfolder");
  EXPECT_EQ(app_->AnswerMessage(),
            L"1 folder could not be deleted.\n\nThese are no longer the files that were found, so "
            L"they were left alone:\n" +
                sub);
  renamer.join();
  for (int at = 0; at < 20; ++at) {
    const std::wstring name = win::Format(L"\\n{:04}.dat", at);
    EXPECT_EQ(win::Exists(sub + name) ? support::Content(sub + name) : "gone",
              win::ToUtf8(L"user's" + name));
  }
  EXPECT_FALSE(win::Exists(folder_ + L"\\a.bin"));
}

// A big folder that goes for good: the window still answers while its files go.
TEST_P(FilequeryFolder, AnswersWhileABigFolderIsErased) {
  if (!deep()) GTEST_SKIP() << "a short folder goes to the Recycle Bin whole";
  constexpr int kFiles = 4000;
  for (int at = 0; at < kFiles; ++at) {
    support::PlantFile(folder_ + win::Format(L"\\n{:04}.dat", at), "junk");
  }
  Search();
  const Names order = RecordOrder(folder_);
  ASSERT_EQ(order.size(), kFiles + 1u);
  const std::wstring first = folder_ + L"\\" + order.front();
  const std::wstring last = folder_ + L"\\" + order.back();
  bool answered = false;
  bool last_still_there = false;
  std::jthread prober([&] {
    for (const uint64_t end = GetTickCount64() + 60000; win::Exists(first);) {
      if (GetTickCount64() > end) return;
      Sleep(0);
    }
    DWORD_PTR result = 0;
    answered = SendMessageTimeoutW(main_.hwnd(), WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
    last_still_there = win::Exists(last);
  });
  list_.RightClickRow(0);
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_TRUE(app_->AnswerMessage(IDYES).ends_with(L"permanently?"));
  support::WaitUntil([&] { return !win::Exists(folder_); }, "the folder's erase");
  prober.join();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(last_still_there) << "the window answered only once the erase was done";
}

// Searches the window of `app` for "qqz" and waits for the end; gives the list of results.
Window SearchForQqz(const support::App& app) {
  const Window main = app.WaitWindow(L"PC Vorlen 2014 - filequery");
  main.Combo().Type(L"qqz");
  main.Find(L"Serach").Click();
  EXPECT_EQ(app.AnswerMessage(), L"Search Completed");
  return main.Find(L"Results");
}

// Deletes the first row of `list`, agrees to the Recycle Bin, and gives `answer` to the question
// that follows, whose text it gives.
std::wstring DeleteFirstRow(const support::App& app, const Window& list, int answer) {
  list.RightClickRow(0);
  app.PickMenu(L"Delete");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  return app.AnswerMessage(answer);
}

// Moves or copies, by `verb`, that row of `list` into `target`.
void TransferRow(const support::App& app, const Window& list, int row, std::wstring_view verb,
                 const std::wstring& target) {
  list.RightClickRow(row);
  app.PickMenu(std::wstring(verb));
  app.AnswerFileDialog(target);
}

// On a drive of a file system apart from the trash's, which Wine's shell would empty for good
// through the link: the folder is not given to it.
TEST(FilequeryOtherDrive, DeletingAFolderNeverFollowsALinkInIt) {
  const support::TempTree keep(L"C:\\Keep");
  const std::wstring users = keep.Write(L"user.txt", "user's");
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const support::TempTree fix(drive / L"Fix");
  const std::wstring folder = fix / L"proj.qqz";
  support::PlantFile(folder + L"\\a.bin", "listed");
  const std::wstring link = support::PlantLink(folder + L"\\notes.txt", users);
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  list.RightClickRow(0);
  app.PickMenu(L"Delete");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_TRUE(app.AnswerMessage(IDYES).starts_with(
      L"This folder cannot be moved to the Recycle Bin. It holds links"));
  EXPECT_TRUE(app.AnswerMessage().ends_with(L"hold them:\n" + link));
  EXPECT_FALSE(win::Exists(folder + L"\\a.bin"));
  EXPECT_EQ(support::Content(users), "user's");
}

// There the shell would delete the folder name by name, and Wine's takes a path of MAX_PATH or more
// in it for none, and the current folder's content in its stead: the folder is not given to it,
// and goes for good at the user's word.
TEST(FilequeryOtherDrive, DeletingAFolderThatHoldsPathsTooLongForTheShellAsksFirst) {
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const support::TempTree fix(drive / L"Fix");
  const std::wstring folder = fix / L"proj.qqz";
  support::PlantFile(folder + L"\\a.bin", "listed");
  support::PlantFile(folder + L"\\" + support::LongFolderName() + L"\\sub\\b.bin", "listed");
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  for (const int answer : {IDNO, IDYES}) {
    EXPECT_EQ(DeleteFirstRow(app, list, answer),
              L"This folder cannot be moved to the Recycle Bin. It holds files or folders whose "
              L"paths are too long for the Recycle Bin.\r\n\r\n" +
                  folder + L"\r\n\r\nDelete it and everything in it permanently?");
    if (answer == IDNO) {
      EXPECT_EQ(fix.Files().size(), 2u);
    }
  }
  support::WaitUntil([&] { return !win::Exists(folder); }, "the folder goes");
  EXPECT_FALSE(app.HasMessage());
}

// A listed file is moved out of the listed folder to another file system, where the shell copies it
// and deletes it: the folder, which only that changed, is still the one that was found and goes.
TEST(FilequeryOtherDrive, AFolderChangedOnlyByItsOwnEarlierMoveThereStillGoes) {
  const support::TempTree fix(L"C:\\Fix");
  const std::wstring folder = fix / L"proj.qqz";
  const std::wstring moved = support::PlantFile(folder + L"\\x.qqz", "listed");
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const support::TempTree target(drive / L"Target");
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  TransferRow(app, list, list.FindRow(L"x.qqz"), L"Move to", target.path());
  support::WaitUntil([&] { return !win::Exists(moved); }, "the file is moved");
  EXPECT_EQ(support::Content(target / L"x.qqz"), "listed");
  list.RightClickRow(list.FindRow(L"proj.qqz"));
  app.PickMenu(L"Delete");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  support::WaitUntil([&] { return !win::Exists(folder); }, "the folder is recycled");
}

// A large listed file is moved out of the listed folder to another file system, which takes the
// shell a while; another program saves a file into the folder once the copy has begun.
TEST(FilequeryOtherDrive, AFolderThatAnotherProgramSavedIntoDuringASlowMoveStaysAsChanged) {
  const support::TempTree fix(L"C:\\Fix");
  const std::wstring folder = fix / L"proj.qqz";
  const std::wstring moved = support::PlantSparseFile(folder + L"\\big.qqz", 3ull << 30);
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const support::TempTree target(drive / L"Target");
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  list.RightClickRow(list.FindRow(L"big.qqz"));
  app.PickMenu(L"Move to");
  const std::wstring report = folder + L"\\report.doc";
  bool in_time = false;
  std::thread other([&] {
    const uint64_t start = GetTickCount64();
    while (!win::Exists(target / L"big.qqz") && GetTickCount64() - start < 20'000) Sleep(0);
    support::PlantFile(report, "user's");
    in_time = win::Exists(moved);
  });
  app.AnswerFileDialog(target.path());
  other.join();
  ASSERT_TRUE(in_time) << "the copy was over too soon";
  support::WaitUntil([&] { return !win::Exists(moved); }, "the file is moved");
  list.RightClickRow(list.FindRow(L"proj.qqz"));
  app.PickMenu(L"Delete");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_EQ(
      app.AnswerMessage(),
      L"1 folder could not be moved to the Recycle Bin.\n\nThese have changed since they were "
      L"found, so they were left alone:\n" +
          folder);
  EXPECT_EQ(support::Content(report), "user's");
}

// The same slow move; from outside Wine, which the Wine server does not see, a program renames the
// listed folder aside once the copy has begun and puts a folder of the user's in its path.
TEST(FilequeryOtherDrive, AFolderPutInTheListedOnesPathDuringASlowMoveStays) {
  const support::TempTree fix(L"C:\\Fix"), keep(L"C:\\Keep");
  const std::wstring folder = fix / L"proj.qqz";
  const std::wstring moved = support::PlantSparseFile(folder + L"\\big.qqz", 3ull << 30);
  const std::wstring thesis = keep.Write(L"proj.qqz\\thesis.doc", "user's");
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const support::TempTree target(drive / L"Target");
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  list.RightClickRow(list.FindRow(L"big.qqz"));
  app.PickMenu(L"Move to");
  bool in_time = false;
  std::thread other([&] {
    const uint64_t start = GetTickCount64();
    while (!win::Exists(target / L"big.qqz") && GetTickCount64() - start < 20'000) Sleep(0);
    support::RenameOnHost(folder, fix / L"aside");
    support::RenameOnHost(win::ParentFolder(thesis), folder);
    in_time = win::Exists(fix / L"aside\\big.qqz");
  });
  app.AnswerFileDialog(target.path());
  other.join();
  ASSERT_TRUE(in_time) << "the copy was over too soon";
  app.AnswerMessage();
  list.RightClickRow(list.FindRow(L"proj.qqz"));
  app.PickMenu(L"Delete");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_TRUE(app.AnswerMessage().ends_with(L"\n" + folder));
  EXPECT_EQ(support::Content(folder + L"\\thesis.doc"), "user's");
}

// Wine's shell calls the move of a folder to another file system done, and leaves the folder where
// it is: that is told, and the link in it leads nowhere new.
TEST(FilequeryOtherDrive, AFolderThatTheShellDidNotMoveThereIsTold) {
  const support::TempTree keep(L"C:\\Keep"), fix(L"C:\\Fix");
  const std::wstring users = keep.Write(L"user.txt", "user's");
  const std::wstring folder = fix / L"proj.qqz";
  support::PlantFile(folder + L"\\a.bin", "listed");
  support::PlantLink(folder + L"\\notes.txt", users);
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const support::TempTree target(drive / L"Target");
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  TransferRow(app, list, 0, L"Move to", target.path());
  EXPECT_EQ(app.AnswerMessage(),
            L"1 folder could not be moved.\n\nThese are still where they "
            L"were, though the system reported them moved:\n" +
                folder);
  EXPECT_EQ(support::Content(folder + L"\\a.bin"), "listed");
  EXPECT_EQ(support::Content(users), "user's");
}

// After the search the listed folder is replaced by a new one of the user's that has its number
// and its times, copied by SetFileTime; or a file is added to the listed folder.
TEST_P(FilequeryFolder, SparesAFolderReplacedOrChangedSinceTheSearch) {
  const std::wstring changed = win::ParentFolder(folder_) + L"\\other.qqz";
  support::PlantFile(changed + L"\\x.txt", "listed");
  main_.Combo().Type(L"qqz");
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");
  EXPECT_EQ(list_.RowCount(), 2);
  const FILETIME created = win::QueryFile(folder_)->created;
  const FILETIME modified = win::QueryFile(folder_)->modified;
  support::ReplaceFolderKeepingIndex(folder_);
  const std::wstring thesis = support::PlantFile(folder_ + L"\\thesis.doc", "user's");
  {
    const win::UniqueHandle replaced(
        CreateFileW(win::ExtendedPath(folder_).c_str(), FILE_WRITE_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    ASSERT_TRUE(SetFileTime(replaced.get(), &created, nullptr, &modified));
  }
  support::PlantFile(changed + L"\\added.txt", "user's");

  const uint64_t recycled = win::QueryRecycleBin()->items;
  DeleteTheFirstTwoRows();
  const std::wstring told = app_->AnswerMessage();
  EXPECT_TRUE(
      told.starts_with(L"2 folders could not be moved to the Recycle Bin.\n\nThese have "
                       L"changed since they were found, so they were left alone:\n"))
      << testing::PrintToString(told);
  EXPECT_NE(told.find(L"\n" + changed), told.npos);
  EXPECT_NE(told.find(L"\n" + folder_), told.npos);
  EXPECT_EQ(support::Content(thesis), "user's");
  EXPECT_EQ(support::Content(changed + L"\\added.txt"), "user's");
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled);
}

// The folder and a file in it are both listed and deleted at once, the file first in the list:
// the folder goes whole, and its file with it, without a word.
TEST_P(FilequeryFolder, ItsListedFilesGoWithItInOneCommand) {
  support::PlantFile(folder_ + L"\\x.qqz", "listed");
  main_.Combo().Type(L"qqz");
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");
  list_.ClickHeading(0);
  list_.ClickHeading(0);
  ASSERT_EQ(list_.Column(), (Names{L"x.qqz", L"proj.qqz"}));
  const uint64_t recycled = win::QueryRecycleBin()->items;
  DeleteTheFirstTwoRows();
  if (deep()) {
    EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This folder cannot"));
  }
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed") << "nothing was reported";
  EXPECT_FALSE(win::Exists(folder_));
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled + !deep());
}

// The folder with a link in it and a file in it are both listed and deleted at once: the folder
// stays for the link, which is named, and the file that its erase took is not called left.
TEST_P(FilequeryFolder, ItsListedFilesThatItsEraseTookAreNotCalledLeft) {
  const std::wstring users = keep_.Write(L"user.txt", "user's");
  const std::wstring link = support::PlantLink(folder_ + L"\\notes.txt", users);
  support::PlantFile(folder_ + L"\\x.qqz", "listed");
  main_.Combo().Type(L"qqz");
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");
  list_.SelectRow(0);
  list_.SelectRow(1, {.shift = true});
  list_.RightClickRow(0);
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This folder cannot"));
  EXPECT_EQ(app_->AnswerMessage(),
            L"1 folder could not be deleted.\n\nThese links were left alone, "
            L"since deleting them would have deleted what they lead to, and so were the folders "
            L"that hold them:\n" +
                link);
  EXPECT_FALSE(win::Exists(folder_ + L"\\x.qqz"));
  EXPECT_EQ(support::Content(users), "user's");
}

// A listed file in the listed folder is deleted first, by a command of its own; the folder, which
// only that changed, is still the folder that was found and goes too.
TEST_P(FilequeryFolder, AFolderChangedOnlyByItsOwnEarlierDeleteStillGoes) {
  support::PlantFile(folder_ + L"\\x.qqz", "listed");
  main_.Combo().Type(L"qqz");
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");
  const uint64_t recycled = win::QueryRecycleBin()->items;
  for (const wchar_t* name : {L"x.qqz", L"proj.qqz"}) {
    list_.RightClickRow(list_.FindRow(name));
    app_->PickMenu(L"Delete");
    EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
    if (deep()) {
      EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This ")) << name;
    }
  }
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed") << "nothing was reported";
  EXPECT_FALSE(win::Exists(folder_));
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled + (deep() ? 0 : 2));
}

// One command deletes a listed file in the listed folder and one in a listed folder within it; the
// outer folder, which only those acts changed, goes too.
TEST_P(FilequeryFolder, AFolderChangedOnlyByOneCommandInItAndInAFolderWithinStillGoes) {
  support::PlantFile(folder_ + L"\\x.qqz", "listed");
  support::PlantFile(folder_ + L"\\sub.qqz\\y.qqz", "listed");
  main_.Combo().Type(L"qqz");
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");
  // The outer folder's file first, so that the act in the inner one moves the inner one's entry.
  list_.ClickHeading(0);
  ASSERT_EQ(list_.Column(), (Names{L"proj.qqz", L"sub.qqz", L"x.qqz", L"y.qqz"}));
  list_.SelectRow(list_.FindRow(L"x.qqz"));
  list_.SelectRow(list_.FindRow(L"y.qqz"), {.control = true});
  list_.RightClickRow(list_.FindRow(L"y.qqz"));
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  if (deep()) {
    for (int file = 0; file < 2; ++file) {
      EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This file cannot"));
    }
  }
  support::WaitUntil([&] { return !win::Exists(folder_ + L"\\sub.qqz\\y.qqz"); }, "the files go");
  list_.RightClickRow(list_.FindRow(L"proj.qqz"));
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  if (deep()) {
    EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This folder cannot"));
  }
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed") << "nothing was reported";
  EXPECT_FALSE(win::Exists(folder_));
}

// The user deletes or moves a listed file alone, and another program saves report.doc into its
// listed folder at the moment that filequery opens the file, or a second later. The folder is then
// changed, and stays with report.doc when the user deletes it; one that only the act changed goes.
TEST_P(FilequeryFolder, AFolderThatAnotherProgramSavedIntoDuringTheActStaysAsChanged) {
  const struct {
    const wchar_t* name;
    const wchar_t* command;
    bool saved;
    bool at_the_open;
  } kCases[] = {
      {L"deleted at once", L"Delete", true, true}, {L"deleted later", L"Delete", true, false},
      {L"deleted alone", L"Delete", false, false}, {L"moved at once", L"Move to", true, true},
      {L"moved later", L"Move to", true, false},
  };
  // To a file system of its own, where the shell copies and deletes.
  std::optional<support::ExtraDrive> drive;
  std::optional<support::TempTree> target;
  if (!deep()) {
    drive.emplace(L'D', DRIVE_FIXED, true);
    target.emplace(*drive / L"Target");
  }
  // Deep paths are the shell's to refuse.
  const auto cases = std::span(kCases).first(deep() ? 3 : 5);
  const std::wstring way = win::ParentFolder(folder_) + L"\\";
  for (const auto& each : cases) {
    support::PlantFile(way + each.name + L".qqz\\" + each.name + L" junk.qqz", "listed");
  }
  main_.Combo().Type(L"qqz");
  main_.Find(L"Serach").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"Search Completed");

  Names changed;
  for (const auto& [name, command, saved, at_the_open] : cases) {
    const std::wstring folder = way + name + L".qqz";
    const std::wstring junk = folder + L"\\" + name + L" junk.qqz";
    const bool move = std::wstring_view(command) == L"Move to";
    const auto save = [&] { support::PlantFile(folder + L"\\report.doc", "user's"); };
    if (saved && at_the_open) seams_.PauseAt(junk);
    list_.RightClickRow(list_.FindRow(win::FileName(junk)));
    app_->PickMenu(command);
    if (move) {
      app_->AnswerFileDialog(target->path());
    } else {
      EXPECT_EQ(app_->AnswerMessage(IDYES),
                L"are you sure to delete selected Files to Recycle Bin.");
    }
    if (saved && at_the_open) seams_.WhilePaused(save);
    if (deep() && !move) {
      EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This file cannot")) << name;
    }
    support::WaitUntil([&] { return !win::Exists(junk); }, "the file is gone");
    if (saved && !at_the_open) {
      Sleep(1000);
      save();
    }
    if (saved) changed.push_back(folder);
  }

  const uint64_t recycled = win::QueryRecycleBin()->items;
  for (const auto& each : cases) {
    const bool first = &each == cases.data();
    list_.SelectRow(list_.FindRow(std::wstring(each.name) + L".qqz"), {.control = !first});
  }
  list_.RightClickRow(list_.FindRow(L"deleted at once.qqz"));
  app_->PickMenu(L"Delete");
  EXPECT_EQ(app_->AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  if (deep()) {
    EXPECT_TRUE(app_->AnswerMessage(IDYES).starts_with(L"This folder cannot"));
  }
  Names told = win::Split(app_->AnswerMessage(), L"\n");
  ASSERT_GE(told.size(), 3u);
  EXPECT_EQ(told[0],
            win::Format(L"{} folders could not be moved to the Recycle Bin.", changed.size()));
  EXPECT_EQ(told[2], L"These have changed since they were found, so they were left alone:");
  told.erase(told.begin(), told.begin() + 3);
  std::ranges::sort(told);
  std::ranges::sort(changed);
  EXPECT_EQ(told, changed);
  for (const std::wstring& folder : changed) {
    EXPECT_EQ(support::Content(folder + L"\\report.doc"), "user's");
  }
  EXPECT_FALSE(win::Exists(way + L"deleted alone.qqz"));
  EXPECT_EQ(win::QueryRecycleBin()->items, recycled + !deep());
}

// Where there is no recycle bin, the shell would delete a folder for good by itself, through a
// host's link in it; filequery asks, and erases the folder as it does a deep one.
TEST(FilequeryNoRecycleBin, AsksForAFolderAndNeverFollowsALinkInIt) {
  const support::TempTree keep(L"C:\\Keep"), fix(L"C:\\Fix");
  const std::wstring users = keep.Write(L"user.txt", "user's");
  const std::wstring folder = fix / L"proj.qqz";
  support::PlantFile(folder + L"\\a.bin", "listed");
  const std::wstring link = support::PlantLink(folder + L"\\notes.txt", users);
  const support::NoRecycleBin no_bin;
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  for (const int answer : {IDNO, IDYES}) {
    EXPECT_EQ(DeleteFirstRow(app, list, answer),
              L"This folder cannot be moved to the Recycle Bin. Its drive has no Recycle "
              L"Bin.\r\n\r\n" +
                  folder + kLinksStay + link +
                  L"\r\n\r\nDelete everything else in it permanently?");
    EXPECT_EQ(win::Exists(folder + L"\\a.bin"), answer == IDNO);
  }
  EXPECT_TRUE(app.AnswerMessage().ends_with(L"hold them:\n" + link));
  EXPECT_EQ(support::Content(users), "user's");
}

// The row of `name` listed in `folder`.
int RowOf(const Window& list, std::wstring_view name, const std::wstring& folder) {
  for (int row = 0; row < list.RowCount(); ++row) {
    const Names cells = list.Cells(row);
    if (cells[0] == name && cells[2] == folder + L"\\") return row;
  }
  ADD_FAILURE() << "no row of " << win::ToUtf8(folder + L"\\" + std::wstring(name));
  return 0;
}

// Answers each question of the act with Yes; gives the notice at its end.
std::wstring AnswerAll(const support::App& app) {
  for (;;) {
    const Window box = app.WaitMessage();
    if (!GetDlgItem(box.hwnd(), IDYES)) return app.AnswerMessage();
    app.AnswerMessage(IDYES);
  }
}

// Host's links into a twin of a folder on the way, as a tree of links made beside the original:
// in a folder whose name differs from the original's in a dot, a blank or case, at the first level
// and deeper, and in such a listed folder itself. Moved or deleted, each stays with the user's
// file that it leads to, and the closing box names it with the reason; the shell would have moved
// the user's file by the path of a link in a folder of another case.
TEST(FilequeryTwins, ALinkIntoATwinOfAFolderOnTheWayStaysAndIsNamed) {
  struct Case {
    const wchar_t* users;
    const wchar_t* link;
    const wchar_t* row;  // name and folder of the row acted on
    const wchar_t* folder;
  };
  const Case cases[] = {
      {L"proj.qqz\\thesis.doc", L"proj.qqz.\\thesis.doc", L"proj.qqz.", L""},
      {L"dir\\a.qqz", L"dir.\\a.qqz", L"a.qqz", L"\\dir."},
      {L"x\\dir\\sub\\a.qqz", L"x\\dir.\\sub\\a.qqz", L"a.qqz", L"\\x\\dir.\\sub"},
      {L"y\\dir\\b.qqz", L"y\\Dir\\b.qqz", L"b.qqz", L"\\y\\Dir"},
      {L"z\\dir\\sub\\deep\\c.qqz", L"z\\DIR\\sub \\deep\\c.qqz", L"c.qqz",
       L"\\z\\DIR\\sub \\deep"},
      {L"w\\Dir\\sub.qqz\\d.bin", L"w\\dir\\sub.qqz\\d.bin", L"sub.qqz", L"\\w\\dir"},
  };
  // Apart from the others' trees: the host's twins outlast the tree's own clean-up.
  const support::TempTree fix(L"C:\\Twins"), target(L"C:\\Target");
  std::map<std::wstring, std::pair<std::wstring, std::wstring>> planted;  // users, link
  for (const wchar_t* act : {L"Delete", L"Move to"}) {
    for (const Case& each : cases) {
      const std::wstring base = std::wstring(act).substr(0, 1) + L"\\";
      const std::wstring users = support::PlantExactly(fix.path(), base + each.users, "user's");
      planted[act + std::wstring(each.link)] = {
          users, support::PlantExactly(fix.path(), base + each.link, "", users)};
    }
  }
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  for (const wchar_t* act : {L"Delete", L"Move to"}) {
    const bool move = act == std::wstring(L"Move to");
    for (const Case& each : cases) {
      SCOPED_TRACE(win::ToUtf8(act + std::wstring(L" ") + each.link));
      const auto& [users, link] = planted[act + std::wstring(each.link)];
      list.RightClickRow(RowOf(list, each.row, fix / std::wstring(1, act[0]) + each.folder));
      app.PickMenu(act);
      if (move) app.AnswerFileDialog(target.path());
      if (move && each.row == std::wstring_view(L"sub.qqz")) {
        // A folder that goes whole takes the link along, by a rename.
        support::WaitUntil([&] { return target.Has(L"sub.qqz\\d.bin"); }, "the folder is moved");
        EXPECT_EQ(support::Content(users), "user's");
        continue;
      }
      if (move && std::wstring_view(each.row).ends_with(L'.')) {
        app.WaitMessage().Screenshot(L"filequery-not-for-the-shell");
      }
      const std::wstring told = AnswerAll(app);
      if (move && std::wstring_view(each.row).ends_with(L'.')) {
        // A folder whose name ends in a dot is not given to the shell, which would take the other.
        EXPECT_TRUE(told.ends_with(L"ends in a dot or a blank, so they were left alone:\n" +
                                   win::ParentFolder(link)));
      } else {
        EXPECT_TRUE(told.ends_with(
            L"have a twin beside them whose name differs only in case or in dots or blanks at its "
            L"end, which cannot be told apart from them, so they were left alone:\n" +
            link));
      }
      EXPECT_EQ(support::Content(users), "user's");
    }
  }
  EXPECT_EQ(target.Files(), Names{L"sub.qqz\\d.bin"});
}

// The folder searched is given in its 8.3 form, which two long names beside each other share, and
// leads to the first. There a host's link leads to the user's file of the name in the other; then
// the host renames the searched folder aside, so that the form leads to the other. Moved or
// deleted, no file of the user's goes, and each listed file is named.
TEST(FilequeryShortForm, ASharedShortFormOfTheSearchedFolderNeverLeadsToTheOtherLongName) {
  const support::TempTree fix(L"C:\\Shorts"), target(L"C:\\Target");
  const auto [one, other] = support::SharedShortForm(fix.path(), L"Project qqz");
  support::Must(win::CreateFolders(one));
  support::Must(win::CreateFolders(other));
  const std::wstring searched = win::ShortPath(one);
  const bool one_reached = *win::QueryFileId(searched) == *win::QueryFileId(one);
  const std::wstring& reached = one_reached ? one : other;
  const std::wstring& missed = one_reached ? other : one;
  support::PlantLink(reached + L"\\a.qqz", support::PlantFile(missed + L"\\a.qqz", "user's"));
  support::PlantFile(reached + L"\\b.qqz", "listed");
  support::PlantFile(missed + L"\\b.qqz", "user's");
  const support::App app(L"filequery", {searched});
  const Window list = SearchForQqz(app);
  for (const wchar_t* name : {L"a.qqz", L"b.qqz"}) {
    if (name[0] == L'b') {
      support::RenameOnHost(reached, fix / L"aside");
      ASSERT_EQ(win::LongPath(searched), missed);
    }
    for (const wchar_t* act : {L"Move to", L"Delete"}) {
      SCOPED_TRACE(win::ToUtf8(act + std::wstring(L" ") + name));
      list.RightClickRow(list.FindRow(name));
      app.PickMenu(act);
      if (act[0] == L'M') app.AnswerFileDialog(target.path());
      EXPECT_TRUE(AnswerAll(app).ends_with(
          L"These are no longer the files that were found, so they were left alone:\n" + searched +
          L"\\" + name));
      EXPECT_EQ(support::Content(missed + L"\\" + name), "user's");
    }
  }
  EXPECT_EQ(target.Files(), Names{});
}

// Wine's shell would pass over what lies at MAX_PATH or more in a folder and call the copy done.
TEST(FilequeryFolderCopy, SaysThatAFolderWithPathsTooLongForTheShellWasNotCopied) {
  const support::TempTree fix(L"C:\\Fix"), target;
  const std::wstring folder = fix / L"proj.qqz";
  support::PlantFile(folder + L"\\" + support::LongFolderName() + L"\\b.bin", "listed");
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  TransferRow(app, list, 0, L"Copy", target.path());
  EXPECT_EQ(app.AnswerMessage(),
            L"1 folder could not be copied.\n\nThese folders hold files or folders whose paths are "
            L"too long for them to be copied, so they were left alone:\n" +
                folder);
  EXPECT_EQ(target.Files(), Names{});
}

// What lies deeper than the host or the system takes a path stays, and the warning names it by
// the start and the end of its path, which a box can show.
TEST(FilequeryNoRecycleBin, NamesWhatLiesTooDeepByAPathThatTheBoxCanShow) {
  // Of a name of its own: no later test meets what stays.
  const support::TempTree fix;
  const std::wstring folder = fix / L"proj.qqz";
  support::PlantFile(folder + L"\\a.bin", "listed");
  const std::wstring host = support::PlantDeepTree(folder + L"\\host", 17);
  const std::wstring system = support::PlantDeepTree(folder + L"\\system", 140);
  const support::NoRecycleBin no_bin;
  const support::App app(L"filequery", {fix.path()});
  const Window list = SearchForQqz(app);
  list.RightClickRow(0);
  app.PickMenu(L"Delete");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"are you sure to delete selected Files to Recycle Bin.");
  EXPECT_TRUE(app.AnswerMessage(IDYES).starts_with(L"This folder cannot be moved"));
  app.WaitMessage().Screenshot(L"filequery-too-deep-warning");
  const std::wstring warning = app.AnswerMessage();
  EXPECT_LT(warning.size(), 1500u);
  EXPECT_TRUE(
      warning.starts_with(L"1 folder could not be deleted.\n\nIts path is too long. These "
                          L"stayed:\n" +
                          folder))
      << win::ToUtf8(warning.substr(0, 200));
  EXPECT_FALSE(win::Exists(folder + L"\\a.bin"));
}

}  // namespace
