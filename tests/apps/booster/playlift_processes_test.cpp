/*
 * Checks the process list that playlift opens from its memory panel, and the ending of programs
 * named in a file. Memory hogs of chosen sizes stand in for programs, so both the order of the
 * rows and the survivors are known beforehand. The first test carries one list through sorting,
 * searching, browsing, a priority change and two ways of ending, so each step relies on the rows
 * and the selection left by the one before.
 */
#include <gtest/gtest.h>

#include "apps/booster/helpers/fixtures.h"
#include "support/driver.h"
#include "support/seams.h"
#include "win/path.h"

namespace booster {
namespace {

using common::Text;
using support::App;
using support::Row;
using support::Window;

TEST(ProcessList, EndsTheProgramItAskedAboutAndNoSystemProcess) {
  ResetBooster();
  const MemoryHog first(L"C:\\Apps\\first.exe", 210);
  const MemoryHog second(L"C:\\Apps\\second.exe", 110);
  const MemoryHog odd(L"C:\\Apps\\x,y\\R&D #1.exe", 130);
  // This hog is as large as second.exe, but its place in the system folder must keep it off the
  // list and alive to the end.
  const MemoryHog system(win::JoinPath(win::SystemFolder(), L"hog.exe"), 110);
  const support::Seams seams;
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  main.Find(Text::NormalMode);
  main.Find(Text::Details, 1).Click();
  const Window turbo = app.WaitWindow(L"servicetamer");
  turbo.Screenshot(L"playlift-turbo-memory");
  // 12240 x 7740 twips with the frame.
  const RECT outer = turbo.Bounds();
  EXPECT_EQ(outer.right - outer.left, 816);
  EXPECT_EQ(outer.bottom - outer.top, 516);
  turbo.Find(Text::Start).Click();

  const Window window = app.WaitWindow(L"tasklens");
  const Window list = window.ListView();
  window.Find(Text::MemoryRam).Click();
  // The click sorts by memory in ascending order: 110, 130, 210.
  ASSERT_EQ(list.Column(), (Row{L"second.exe", L"R&D #1.exe", L"first.exe"}));
  list.Select(L"R&D #1.exe");
  window.Find(Text::ProcessInformation).Click();
  // The name goes into the query escaped, the ampersand as %26 and the hash as %23; unescaped,
  // they would end the search text early.
  EXPECT_TRUE(seams.Launched(L"/search?q=What%20is%20R%26D%20%231.exe%3F"));
  window.Screenshot(L"playlift-processes");
  list.RightClickRow(1);
  app.MenuItems();
  support::ScreenshotOfDesktop(L"playlift-row-menu");
  app.PickMenu(Text::BrowseProcessDirectory);
  // The quotes keep the comma in the folder x,y from being read as a separator between Explorer's
  // arguments.
  support::WaitUntil([&] { return seams.Launched(L"/select,\"C:\\Apps\\x,y\\R&D #1.exe\""); },
                     "the folder is shown");

  window.Combo().Select(Text::PriorityIdle);
  EXPECT_EQ(app.AnswerMessage(IDOK),
            L"Do you want to change the process priority of { R&D #1.exe } to Idle Priority?");
  support::WaitUntil([&] { return GetPriorityClass(odd.process().get()) == IDLE_PRIORITY_CLASS; },
                     "the priority is idle");

  list.Focus();
  // The choice moves from row 1 to row 2, first.exe, and the question must name that program.
  list.Press(VK_DOWN);
  window.Find(Text::EndProcess).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), L"Do you want to end FIRST.EXE  ?");
  list.WaitRowCount(2);
  EXPECT_TRUE(first.process().Wait(support::kPatienceMs));
  EXPECT_TRUE(second.process().IsRunning());

  window.Find(Text::EndAllHighMemoryPrograms).Click();
  app.AnswerMessage(IDYES);
  list.WaitRowCount(0);
  EXPECT_TRUE(system.process().IsRunning());
  window.Press(VK_ESCAPE);
  window.WaitGone();
  main.Find(Text::Ok).Click();
  app.WaitExit();
}

TEST(ProcessList, EndsNamedProgramsWhileItIsHidden) {
  ResetBooster();
  support::PlantFile(L"C:\\Suite\\Auto_Terminate_Files.atf", "C:\\Apps\\first.exe\r\n");
  const MemoryHog named(L"C:\\Apps\\first.exe", 110);
  // Both hogs have the same size, so the survival of this one shows that the file's entry, not the
  // memory used, decided.
  const MemoryHog other(L"C:\\Apps\\second.exe", 110);
  const App app(L"playlift");
  EXPECT_TRUE(named.process().Wait(support::kPatienceMs));
  EXPECT_TRUE(other.process().IsRunning());
}

}  // namespace
}  // namespace booster
