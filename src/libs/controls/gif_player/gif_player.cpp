#include "controls/gif_player/gif_player.h"

#include <algorithm>

#include "controls/draw/canvas.h"
#include "controls/draw/color.h"
#include "win/file.h"
#include "win/text.h"

namespace controls {

GifPlayer::GifPlayer(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args),
                   {.takes_focus = false, .shows_backdrop = args.back == ui::kTransparent}),
      file_name_(args.file_name),
      back_(args.back) {
  timer_.Tick = [this] { Tick(); };
}

void GifPlayer::LoadFile(std::wstring path, bool do_not_start) {
  file_name_ = std::move(path);
  Load(win::ReadFileBytes(win::Trim(file_name_)).value_or({}), do_not_start);
}

void GifPlayer::Load(ui::Asset gif, bool do_not_start) {
  StopAnimate();
  reel_ = GifReel(gif);
  Invalidate();
  if (GifTotalFrames() == 0) return;
  SetSize(ui::ToTwips(reel_.display().width), ui::ToTwips(reel_.display().height));
  do_not_start || GifTotalFrames() == 1 ? Tick() : timer_.Start();
}

void GifPlayer::StopAnimate(bool at_first_frame, bool at_once) {
  ending_ = Ending::kNever;
  if (!timer_.running()) return;
  if (at_first_frame && !at_once) {
    ending_ = Ending::kAtFirstFrame;
    return;
  }
  timer_.Stop();
  if (!at_first_frame) return;
  reel_.Rewind();
  Tick();
}

void GifPlayer::RestartAnimate() {
  if (GifTotalFrames() == 0) return;
  ending_ = Ending::kNever;
  timer_.SetRunning(true);
}

void GifPlayer::NextFrame() {
  if (GifTotalFrames() == 0) return;
  ending_ = Ending::kNever;
  Tick();
}

void GifPlayer::FinishCycleFast() {
  if (timer_.running()) ending_ = Ending::kFastToFirstFrame;
}

void GifPlayer::CopyTransImage() {
  reel_.CopyTransImage();
  Invalidate();
}

void GifPlayer::SetBackColor(COLORREF color) {
  back_ = color;
  SetShowsBackdrop(color == ui::kTransparent);
}

void GifPlayer::Tick() {
  reel_.Advance();
  Invalidate();
  const bool fast = ending_ == Ending::kFastToFirstFrame || GifTotalFrames() == 1;
  timer_.SetInterval(fast ? 1 : reel_.delay_ms());
  if (GifTotalFrames() == 1 || (ending_ != Ending::kNever && CurrentFrame() == 1)) StopAnimate();
}

void GifPlayer::OnPaint(HDC dc, SIZE size) {
  draw::Canvas canvas(dc, size.cx, size.cy);
  if (back_ != ui::kTransparent) canvas.Fill(ui::PlainColor(back_));
  const imaging::ConstPixelView picture = reel_.display().View();
  for (int y = 0; y < std::min(picture.height, canvas.height()); ++y) {
    for (int x = 0; x < std::min(picture.width, canvas.width()); ++x) {
      if (const imaging::Pixel pixel = picture.Row(y)[x]) canvas.Dot(x, y, draw::Rgb(pixel));
    }
  }
}

}  // namespace controls
