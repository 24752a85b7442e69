/*
 * Drives the playlift window through its controls, from the game list in My_Games.gst to the
 * manual and automatic ways of optimizing. The fixture resets the state and plants a game, then a
 * test plants its list, services and hogs before it starts App. Clicks go to the window found by
 * its title, and messages and file dialogs are answered through App. The outcome is read from
 * outside as well: the list file, the running processes, the services and the recorded launches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "apps/booster/helpers/fixtures.h"
#include "support/driver.h"
#include "support/seams.h"
#include "win/path.h"

namespace booster {
namespace {

using common::Text;
using support::App;
using support::Window;

constexpr wchar_t kGamesFile[] = L"C:\\Suite\\My_Games.gst";
constexpr wchar_t kGame[] = L"C:\\Games\\Skyriders.exe";
// A record holds the title, the path and the file name, parted by #wa# and #SA# and ended by CRLF.
// The first test compares the saved file with it byte for byte.
constexpr char kGameLine[] = "Skyriders#wa#C:\\Games\\Skyriders.exe#SA#Skyriders.exe\r\n";

class Games : public testing::Test {
 protected:
  Games() {
    ResetBooster();
    // The planted game has the content of the memory hog, which sleeps until it is ended, so a
    // started game can still be found running.
    support::PlantFile(kGame, support::Content(kMemoryHog));
  }
  // A game started by the automatic mode would outlive its test. The other tests may leave none to
  // end, so the result is ignored.
  ~Games() override { win::TerminateProcesses(L"Skyriders.exe", 60'000).Ignore(); }

  const support::Seams seams_;
};

TEST_F(Games, AreAddedRemovedAndOptimizedByHand) {
  const std::string itself = "playlift#wa#C:\\Suite\\playlift.exe#SA#playlift.exe\r\n";
  // The first line has no separators and the second names a program that the test does not plant.
  // The damaged line gets no place among the games, yet it must survive when the file is saved
  // again.
  support::PlantFile(kGamesFile, "damaged\r\nGone#wa#C:\\gone.exe#SA#gone.exe\r\n" + itself);
  support::PlantFile(L"C:\\Suite\\dis.tmv", "Sample processor\r\n");
  const SampleServices services{{L"Time", L"Windows Time"}};
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  ExpectWindowSize(main, 12105, 8670);
  main.Screenshot(L"playlift-loading");
  // The facts stand in a fixed order; the six display lines that the file lacks stay empty
  // between the memory and the computer.
  const int processor = main.Find(L"Sample processor").Bounds().top;
  const int memory = main.FindContaining(L"Total Memory: ").Bounds().top;
  const int pitch = memory - processor;
  EXPECT_GT(pitch, 0);
  // Six empty lines between the two make the computer the seventh row below the memory: with a
  // pitch of 20 and the memory at 100, it stands at 240.
  EXPECT_EQ(main.FindContaining(L"Computer: ").Bounds().top, memory + 7 * pitch);
  main.Find(L"Issues: 1");

  main.Find(Text::Remove).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::SelectGameFirst));
  main.Find(Text::Add).Click();
  app.AnswerFileDialog(kGame);
  // A title of nine letters is shown as its first eight and a tilde, so Skyriders becomes
  // Skyrider~, while the eight letters of playlift stay whole.
  main.Find(L"Skyrider~").Click();
  main.Screenshot(L"playlift-games");
  // The band holds the product's name alone; the tool's own line stands under it.
  EXPECT_FALSE(main.Has(Text::PlayliftDescription));
  EXPECT_TRUE(main.Has(Text::PlayliftTitle));
  // The first column holds all three games, one under the other.
  EXPECT_EQ(main.Find(L"Skyrider~").Bounds().left, main.Find(L"Gone").Bounds().left);
  EXPECT_GT(main.Find(L"Skyrider~").Bounds().top, main.Find(L"playlift").Bounds().top);
  main.Find(L"playlift").Click();
  // Up moves the choice from playlift to Gone, the game above it, so Remove must take out Gone and
  // not the game that was clicked.
  main.Press(VK_UP);
  main.Find(Text::Remove).Click();
  EXPECT_EQ(support::Content(kGamesFile), "damaged\r\n" + itself + kGameLine);

  main.Find(L"Skyrider~").DoubleClick();
  const Window dialog = app.WaitWindow(Text::SelectOptimizeMode);
  dialog.Find(L"Skyriders.exe");
  dialog.Screenshot(L"playlift-optimize");
  dialog.Find(Text::ManualOptimize).Click();
  const Window turbo = main.Find(Text::GamingTurboMode);
  main.Screenshot(L"playlift-turbo-panel");
  main.Find(Text::TurboModeDescription).Hover();
  EXPECT_EQ(FaceOf(turbo), RGB(0, 0xC0, 0)) << "a service to end: the indicator is off";
  turbo.Click();
  app.WaitWindow(L"servicetamer").Find(Text::UnnecessaryServices);
  // The manual way hands over to servicetamer and minimises playlift; it does not start the game.
  EXPECT_TRUE(IsIconic(main.hwnd()));
  EXPECT_FALSE(win::IsProcessRunning(L"Skyriders.exe"));
}

// Tab passes over the empty list, which could show no focus, and stops at it once it holds a game.
TEST_F(Games, TheListIsATabStopOnlyWhileItHoldsAGame) {
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  const Window add = main.Find(Text::Add);
  std::vector<std::wstring> stops;
  // Twelve presses are enough for more than one round of the tab stops, which the repeat of the
  // first stop confirms below. Without a full round, the absence of the list would prove nothing.
  for (int stop = 0; stop < 12; ++stop) {
    main.Press(VK_TAB);
    stops.push_back(main.Focused().Text());
  }
  EXPECT_EQ(std::ranges::count(stops, L"Games"), 0);
  EXPECT_GT(std::ranges::count(stops, stops.front()), 1) << "the focus comes round";

  add.Click();
  app.AnswerFileDialog(kGame);
  main.Find(L"Skyrider~");
  const Window games = main.TabTo(L"Games");
  EXPECT_TRUE(main.Has(L"focus cue")) << "with nothing chosen, the focus shows on the first game";
  main.Screenshot(L"playlift-games-by-key");
  // Down turns the focus on the first game into a choice, so the cue goes and Remove has a game to
  // work on.
  games.Press(VK_DOWN);
  EXPECT_FALSE(main.Has(L"focus cue"));
  main.Find(Text::Remove).Click();
  support::WaitUntil([&] { return !main.Has(L"Skyrider~"); }, "the game chosen by key is removed");
}

TEST_F(Games, ALongListFillsAColumnBeforeTheNextAndStaysInView) {
  std::string lines;
  for (const char* title : {"Warlords", "Mazeworks", "Racer", "Golf", "WorldOfMoss", "MegaWorms",
                            "Tactics", "Pinball", "Chess"}) {
    // Two plain character pointers cannot be added, hence the std::string on the right.
    lines += title + std::string("#wa#C:\\Suite\\playlift.exe#SA#playlift.exe\r\n");
  }
  support::PlantFile(kGamesFile, lines);
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  const Window last = main.Find(L"Chess");
  last.Click();
  main.Screenshot(L"playlift-many-games");
  // A Window made from the bare handle gives the bounds of the whole list, while the found item
  // has its own. Chess is the ninth game, so it ends the third column, which must lie inside the
  // list.
  EXPECT_LT(last.Bounds().right, Window(last.hwnd()).Bounds().right);
  // Three games fill a column; the fourth starts the next one at the top.
  EXPECT_GT(main.Find(L"Racer").Bounds().top, main.Find(L"Mazework~").Bounds().top);
  EXPECT_EQ(main.Find(L"Golf").Bounds().top, main.Find(L"Warlords").Bounds().top);
  EXPECT_GT(main.Find(L"Golf").Bounds().left, main.Find(L"Racer").Bounds().left);
}

TEST_F(Games, AutomaticModeStopsServicesEndsHogsAndStartsTheGame) {
  support::PlantFile(kGamesFile, kGameLine);
  const SampleServices services{{L"Time", L"Windows Time"}};
  const MemoryHog hog(L"C:\\Apps\\hog.exe", 110);
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  main.Find(L"Skyrider~").DoubleClick();
  const Window dialog = app.WaitWindow(Text::SelectOptimizeMode);
  dialog.Find(Text::AutomaticMode).Click();
  // The message has to be open before the desktop is captured, and the answer below closes it.
  app.WaitMessage();
  support::ScreenshotOfDesktop(L"playlift-automatic");
  EXPECT_EQ(app.AnswerMessage(IDYES), L"Do you want to end All processes  ?");
  support::WaitUntil([&] { return IsIconic(main.hwnd()); }, "the main window is minimised");
  EXPECT_TRUE(win::IsProcessRunning(L"Skyriders.exe"));
  EXPECT_TRUE(hog.process().Wait(support::kPatienceMs));
  EXPECT_TRUE(services.AllStopped());
}

TEST_F(Games, OptimizeAllWithoutAGameAndWithNoForAnAnswerEndsNothing) {
  const MemoryHog hog(L"C:\\Apps\\hog.exe", 110);
  const App app(L"playlift");
  const Window main = app.WaitWindow(Text::PlayliftTitle);
  main.Find(Text::AutoOptimizeAll).Click();
  app.WaitMessage();
  support::ScreenshotOfDesktop(L"playlift-optimize-all");
  app.AnswerMessage(IDNO);
  // Waiting for the window to be minimised lets the run get that far before the hog is checked; an
  // earlier look would find it running whatever the answer did.
  support::WaitUntil([&] { return IsIconic(main.hwnd()); }, "the main window is minimised");
  EXPECT_TRUE(hog.process().IsRunning());
  EXPECT_EQ(seams_.Launches().back(), L"C:\\Suite\\playlift-quiet.exe fix");
}

}  // namespace
}  // namespace booster
