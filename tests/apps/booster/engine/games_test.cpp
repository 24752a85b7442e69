#include <gtest/gtest.h>

#include "apps/booster/games/games_list.h"
#include "apps/booster/helpers/fixtures.h"
#include "win/file.h"

namespace booster {
namespace {

constexpr wchar_t kFile[] = L"C:\\Suite\\games.gst";

TEST(GamesList, TitlesAndCaptions) {
  EXPECT_EQ(Game::ForProgram(L"C:\\G\\Skyrider.exe").Line(),
            L"Skyrider#wa#C:\\G\\Skyrider.exe#SA#Skyrider.exe");
  EXPECT_EQ(Game::ForProgram(L"C:\\G\\Skyrider.exe").Caption(), L"Skyrider");
  EXPECT_EQ(Game::ForProgram(L"C:\\G\\Skyriders.exe").Caption(), L"Skyrider~");
  EXPECT_EQ(Game::ForProgram(L"C:\\G\\GO.EXE").Caption(), L"GO.EXE");
}

TEST(GamesList, DamagedLinesStayAndRemoveTakesTheRightLine) {
  support::PlantFile(kFile,
                     "junk\r\na#wa#C:\\a.exe#SA#a.exe\r\nx#wa#y\r\nb#wa#C:\\b.exe#SA#b.exe\r\n");
  GamesList games(kFile);
  ASSERT_EQ(games.size(), 2u);
  ASSERT_TRUE(games.Remove(1));
  EXPECT_EQ(support::Content(kFile), "junk\r\na#wa#C:\\a.exe#SA#a.exe\r\nx#wa#y\r\n");

  ASSERT_TRUE(games.Add(L"C:\\\u6e38\u620f\\c.exe"));
  EXPECT_FALSE(games.Add(L"C:\\#SA#\\d.exe"));
  const GamesList again(kFile);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].path, L"C:\\\u6e38\u620f\\c.exe");
}

TEST(GamesList, AFileThatCouldNotBeReadOrWrittenLosesNoGame) {
  support::PlantFile(kFile, "a#wa#C:\\a.exe#SA#a.exe\r\n");
  GamesList loaded(kFile);
  auto held = win::File::Open(kFile, win::File::Mode::kReadWrite);
  GamesList unread(kFile);
  EXPECT_FALSE(loaded.Remove(0));
  EXPECT_EQ(loaded.size(), 1u);

  held->Close();
  ASSERT_TRUE(unread.Add(L"C:\\b.exe"));
  EXPECT_EQ(GamesList(kFile).size(), 2u);
}

}  // namespace
}  // namespace booster
