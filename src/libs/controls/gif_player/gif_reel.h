// The frames of an animated GIF and the picture that they have made so far. Knows no window.
#pragma once

#include "imaging/codecs/gif_decoder.h"
#include "imaging/pixels.h"

namespace controls {

class GifReel {
 public:
  // Bytes that are no GIF give no frames.
  GifReel() = default;
  explicit GifReel(imaging::ByteSpan file);

  int frame_count() const { return static_cast<int>(animation_.frames.size()); }
  // From 1; 0 before the first frame is drawn.
  int current_frame() const { return current_; }
  int delay_ms() const;
  // As large as the file's logical screen. Clear pixels show the player's background.
  const imaging::Pixels& display() const { return display_; }

  // Disposes of the current frame and draws the next one; the first follows the last.
  void Advance();
  // Draws the current frame again.
  void CopyTransImage();
  void Rewind();

 private:
  imaging::PixelView AreaOf(const imaging::GifFrame& frame);

  imaging::GifAnimation animation_;
  imaging::Pixels display_;
  int current_ = 0;
};

}  // namespace controls
