/*
 * Builds small GIF files in memory and checks how they are split into frames, put together and
 * played. The reel tests step through the frames by hand; the player tests run the same kind of
 * data through the control, with its timer, and read the drawn pixels. A wrong offset or a wrongly
 * treated frame shows as a red pixel out of place.
 */
#include "controls/gif_player/gif_player.h"

#include "controls/draw/color.h"
#include "libs/controls/control_fixture.h"
#include "ui/app.h"
#include "win/file.h"
#include "win/path.h"

namespace controls {
namespace {

using GifPlayerTest = ControlTest;

// One frame: the column of its pixel, what becomes of it when the next frame comes, and its delay
// in hundredths of a second.
struct Dot {
  uint8_t left;
  uint8_t disposal = 0;
  uint16_t delay = 0;
};

// Four by one pixels, in which each frame is one red pixel.
win::Bytes Gif(std::initializer_list<Dot> frames) {
  win::Bytes gif{'G', 'I', 'F', '8', '9', 'a', 4, 0, 1, 0, 0x80, 0, 0, 255, 0, 0, 0, 0, 255};
  for (const Dot& dot : frames) {
    // The disposal sits above the two lowest bits of the flags, so 2 is stored as 8.
    const uint8_t flags = static_cast<uint8_t>(dot.disposal << 2);
    const win::Bytes control{0x21, 0xF9, 4, flags, LOBYTE(dot.delay), HIBYTE(dot.delay), 0, 0};
    const win::Bytes image{0x2C, dot.left, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0};
    for (const win::Bytes& block : {control, image}) {
      for (const uint8_t byte : block) gif.push_back(byte);
    }
  }
  gif.push_back(0x3B);
  return gif;
}

TEST_F(GifPlayerTest, ComposesFramesByTheDisposalOfTheOneBefore) {
  GifPlayer player(form_, {.at = ui::Px(0, 0, 50, 50)});
  player.Load(Gif({{.left = 3}, {1, 2}, {2, 3}, {3}, {200}}), /*do_not_start=*/true);
  EXPECT_FALSE(player.TimerStatus());
  EXPECT_EQ(player.client_size().cx, 4);
  // The first frame is drawn at the left edge in spite of its offset of 3. The second is cleared
  // before the third, as its disposal is 2, while the third stays in place with a 3. The last lies
  // outside the picture and adds nothing.
  for (const char* expected : {"#...", "##..", "#.#.", "#.##", "#.##"}) {
    std::string shown;
    for (int x = 0; x < 4; ++x) shown += PixelOf(player, x, 0) == RGB(255, 0, 0) ? '#' : '.';
    EXPECT_EQ(shown, expected);
    player.NextFrame();
  }
  // The fifth step went past the last frame and back to the first.
  EXPECT_EQ(player.CurrentFrame(), 1);
}

TEST(GifReelTest, LimitsDelaysAndDropsACutOffFrame) {
  win::Bytes gif = Gif({{0, 0, 0}, {1, 0, 7}, {2, 0, 7000}, {3}});
  // Takes off the end mark and the last 3 bytes of the fourth frame, which is then left out.
  gif.resize(gif.size() - 4);
  GifReel reel(gif);
  EXPECT_EQ(reel.frame_count(), 3);
  // A delay of 0 becomes 1 ms, 7 becomes 70, and 7000 would be 70,000 but is held at 65,535.
  for (const int delay : {1, 70, 65535}) {
    reel.Advance();
    EXPECT_EQ(reel.delay_ms(), delay);
  }
}

TEST(GifReelTest, WalksTheBlocksByTheirLengths) {
  win::Bytes gif = Gif({{0}, {1}});
  // Comments whose text looks like the start of a frame's control block.
  const win::Bytes comment{0x21, 0xFE, 4, 0, 0x21, 0xF9, 4, 0};
  // A frame takes 23 bytes and the end mark 1, so this is just before the second frame; the next
  // insertion goes right behind the 19 bytes of the header.
  gif.insert(gif.end() - 24, comment.begin(), comment.end());
  gif.insert(gif.begin() + 19, comment.begin(), comment.end());
  GifReel reel(gif);
  ASSERT_EQ(reel.frame_count(), 2);
  reel.Advance();
  reel.Advance();
  EXPECT_NE(reel.display().View().Row(0)[0], 0u);
  EXPECT_NE(reel.display().View().Row(0)[1], 0u);
}

TEST_F(GifPlayerTest, PlaysAFileAndStopsInThreeWays) {
  const std::wstring path = win::JoinPath(win::TempFolder(), L"dots.gif");
  ASSERT_TRUE(win::RewriteFile(path, Gif({{0}, {1}, {2}, {3}})));
  // The spaces around the file name must not keep the file from being found.
  GifPlayer player(form_, {.file_name = L" " + path + L" "});
  const auto play_to_second_frame = [&] {
    player.PlayGif();
    ASSERT_TRUE(player.TimerStatus());
    player.NextFrame();
    player.NextFrame();
  };
  play_to_second_frame();
  // The first argument decides whether the player goes back to the first frame, the second whether
  // it stops at once.
  player.StopAnimate(false, true);
  EXPECT_FALSE(player.TimerStatus());
  EXPECT_EQ(player.CurrentFrame(), 2);

  play_to_second_frame();
  player.StopAnimate(true, true);
  EXPECT_EQ(player.CurrentFrame(), 1);
  EXPECT_EQ(PixelOf(player, 1, 0), draw::kWhite);

  play_to_second_frame();
  player.StopAnimate(true, false);
  // Not told to stop at once, it plays on to the end of the cycle, so the timer still runs here.
  EXPECT_TRUE(player.TimerStatus());
  ui::WaitUntil([&] { return !player.TimerStatus(); });
  EXPECT_EQ(player.CurrentFrame(), 1);

  // These frames last a minute each, so the wait below would take long if the cycle were finished
  // at its normal pace.
  player.Load(Gif({{0}, {1, 0, 6000}, {2, 0, 6000}}), /*do_not_start=*/true);
  player.RestartAnimate();
  player.FinishCycleFast();
  ui::WaitUntil([&] { return !player.TimerStatus(); });
  EXPECT_EQ(player.CurrentFrame(), 1);
  // The player counts as being at frame 1 again, but the last frame's pixel is still shown.
  EXPECT_EQ(PixelOf(player, 2, 0), RGB(255, 0, 0));

  // A file that cannot be loaded also clears the picture loaded before it.
  player.LoadFile(path + L".missing");
  EXPECT_EQ(player.GifTotalFrames(), 0);
  EXPECT_EQ(PixelOf(player, 0, 0), draw::kWhite);
}

}  // namespace
}  // namespace controls
