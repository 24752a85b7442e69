// Reads GIF files: the first frame as a still picture, or all frames of an animation.
#pragma once

#include <optional>
#include <vector>

#include "imaging/pixels.h"

namespace imaging {

// One image of the file as stored: not yet composed with the frames before it.
struct GifFrame {
  int left = 0;  // Within the logical screen.
  int top = 0;
  int delay = 0;     // Hundredths of a second.
  int disposal = 0;  // 0 to 7. 0 and 1 leave the frame, 2 restores the background.
  Pixels pixels;     // Transparent pixels are 0. Empty when the frame's data is damaged.
};

struct GifAnimation {
  int width = 0;  // The logical screen.
  int height = 0;
  std::vector<GifFrame> frames;
};

bool IsGif(ByteSpan bytes);

// The first frame at its own size; nothing when it is damaged or cut off.
[[nodiscard]] std::optional<Pixels> DecodeGif(ByteSpan bytes);

// Every frame up to the end of the file or the place where it breaks off. A damaged last frame is
// dropped. Nothing when no frame is left.
[[nodiscard]] std::optional<GifAnimation> DecodeGifAnimation(ByteSpan bytes);

}  // namespace imaging
