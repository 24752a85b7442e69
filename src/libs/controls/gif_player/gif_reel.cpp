#include "controls/gif_player/gif_reel.h"

#include <algorithm>

namespace controls {
namespace {

constexpr int kRestoreBackground = 2;
constexpr int kLongestDelayMs = 65535;

}  // namespace

GifReel::GifReel(imaging::ByteSpan file) {
  auto animation = imaging::DecodeGifAnimation(file);
  if (!animation || !imaging::IsDecodableSize(animation->width, animation->height)) return;
  animation_ = std::move(*animation);
  display_ = imaging::Pixels(animation_.width, animation_.height);
  // The first frame always sits in the corner, whatever its offset.
  animation_.frames.front().left = animation_.frames.front().top = 0;
}

int GifReel::delay_ms() const {
  if (current_ == 0) return 1;
  return std::clamp(animation_.frames[current_ - 1].delay * 10, 1, kLongestDelayMs);
}

void GifReel::Advance() {
  if (animation_.frames.empty()) return;
  if (current_ > 0 && animation_.frames[current_ - 1].disposal == kRestoreBackground) {
    AreaOf(animation_.frames[current_ - 1]).ForEach([](imaging::Pixel& pixel) { pixel = 0; });
  }
  current_ = current_ % frame_count() + 1;
  CopyTransImage();
}

void GifReel::CopyTransImage() {
  if (current_ == 0) return;
  const imaging::GifFrame& frame = animation_.frames[current_ - 1];
  const imaging::PixelView area = AreaOf(frame);
  for (int y = 0; y < area.height; ++y) {
    const auto target = area.Row(y);
    std::ranges::transform(target, frame.pixels.View().Row(y), target.begin(),
                           [](imaging::Pixel below, imaging::Pixel p) { return p ? p : below; });
  }
}

void GifReel::Rewind() {
  current_ = 0;
  std::ranges::fill(display_.data, 0);
}

imaging::PixelView GifReel::AreaOf(const imaging::GifFrame& frame) {
  const int width = std::min(frame.pixels.width, display_.width - frame.left);
  const int height = std::min(frame.pixels.height, display_.height - frame.top);
  if (width <= 0 || height <= 0) return {};
  return display_.View().Part(frame.left, frame.top, width, height);
}

}  // namespace controls
