// Plays an animated GIF, over and over until it is stopped. Loading sizes it to the picture.
#pragma once

#include <windows.h>

#include <string>

#include "controls/gif_player/gif_reel.h"
#include "ui/control.h"
#include "ui/paint.h"
#include "ui/timer.h"

namespace controls {

class GifPlayer : public ui::DrawnControl {
 public:
  struct Args {
    ui::Box at;
    COLORREF back = ui::kWhite;  // May be ui::kTransparent.
    std::wstring file_name;      // For PlayGif.
    ui::Caption tooltip;
    bool visible = true;
    unsigned anchor = ui::kTopLeft;
  };

  GifPlayer(ui::Container& parent, const Args& args);

  const std::wstring& file_name() const { return file_name_; }
  // Changes nothing on the screen until PlayGif.
  void SetFileName(std::wstring path) { file_name_ = std::move(path); }
  // A file that is missing or no GIF leaves the player empty.
  void PlayGif() { LoadFile(file_name_); }
  // `do_not_start` shows the first frame and stays there.
  void LoadFile(std::wstring path, bool do_not_start = false);
  void Load(ui::Asset gif, bool do_not_start = false);

  // Stops on the frame that shows; or on the first frame, at once or at the end of the cycle.
  void StopAnimate(bool at_first_frame = false, bool at_once = false);
  void RestartAnimate();
  void NextFrame();
  // Hurries through the rest of the cycle and stops on the first frame.
  void FinishCycleFast();
  // Draws the current frame again, over what shows.
  void CopyTransImage();

  void SetBackColor(COLORREF color);
  bool TimerStatus() const { return timer_.running(); }
  int GifTotalFrames() const { return reel_.frame_count(); }
  int CurrentFrame() const { return reel_.current_frame(); }

 protected:
  void OnPaint(HDC dc, SIZE size) override;

 private:
  enum class Ending { kNever, kAtFirstFrame, kFastToFirstFrame };

  void Tick();

  std::wstring file_name_;
  COLORREF back_;
  GifReel reel_;
  Ending ending_ = Ending::kNever;
  ui::Timer timer_{*this, {.interval_ms = 10}};
};

}  // namespace controls
