// Pixels in plain memory, as the decoders give them. Needs no Windows header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace imaging {

using ByteSpan = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

// 0xAARRGGBB, with the colour premultiplied by the alpha unless said otherwise.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaque = 0xFF000000;

// What a picture was loaded from or made as. The values are part of the image control's interface.
enum class eImageFormatUC {
  img_Error = -1,
  img_None = 0,
  img_Bitmap = 1,
  img_WMF = 2,
  img_Icon = 3,
  img_EMF = 4,
  img_Cursor = 5,
  img_BmpARGB = 6,
  img_BmpPARGB = 7,
  img_IconARGB = 8,
  img_GIF = 9,
  img_PNG = 10,
  img_PNGicon = 11,
  img_CursorARGB = 12,
  img_CheckerBoard = 64,
};

// No decoder makes a larger picture, so a small file cannot ask for all memory.
inline constexpr std::int64_t kMaxDecodedPixels = INT32_MAX / 32;

constexpr bool IsDecodableSize(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxDecodedPixels / height;
}

// Bytes in a bitmap row, which is padded to a multiple of four.
constexpr std::int64_t AlignedRowBytes(int bits_per_pixel, std::int64_t width) {
  return (bits_per_pixel * width + 31) / 32 * 4;
}

constexpr unsigned AlphaOf(Pixel pixel) { return pixel >> 24; }
constexpr unsigned RedOf(Pixel pixel) { return (pixel >> 16) & 0xFF; }
constexpr unsigned GreenOf(Pixel pixel) { return (pixel >> 8) & 0xFF; }
constexpr unsigned BlueOf(Pixel pixel) { return pixel & 0xFF; }

constexpr Pixel MakePixel(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr Pixel Premultiplied(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  if (alpha == 255) return MakePixel(red, green, blue);
  return MakePixel(red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha);
}

constexpr Pixel Premultiplied(Pixel straight) {
  return Premultiplied(RedOf(straight), GreenOf(straight), BlueOf(straight), AlphaOf(straight));
}

constexpr Pixel Unpremultiplied(Pixel pixel) {
  const unsigned alpha = AlphaOf(pixel);
  if (alpha == 255) return pixel;
  if (alpha == 0) return 0;
  const auto restore = [alpha](unsigned value) { return (value * 255 / alpha) & 0xFF; };
  return MakePixel(restore(RedOf(pixel)), restore(GreenOf(pixel)), restore(BlueOf(pixel)), alpha);
}

// A rectangle of pixels that someone else owns. Rows count from the top, whichever way they lie
// in memory.
template <class P>
struct BasicPixelView {
  P* top = nullptr;
  std::ptrdiff_t stride = 0;  // In pixels; negative for rows stored bottom-up.
  int width = 0;
  int height = 0;

  std::span<P> Row(int y) const { return {top + y * stride, static_cast<std::size_t>(width)}; }
  // The part must lie inside the view.
  BasicPixelView Part(int x, int y, int part_width, int part_height) const {
    return {top + y * stride + x, stride, part_width, part_height};
  }
  BasicPixelView UpsideDown() const {
    return {top + (height - 1) * stride, -stride, width, height};
  }
  template <class F>
  void ForEach(F action) const {
    for (int y = 0; y < height; ++y) {
      for (P& pixel : Row(y)) action(pixel);
    }
  }
  operator BasicPixelView<const Pixel>() const { return {top, stride, width, height}; }
};

using PixelView = BasicPixelView<Pixel>;
using ConstPixelView = BasicPixelView<const Pixel>;

// A picture in ordinary memory, top row first. New pixels are clear.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height)
      : width(width), height(height), data(static_cast<std::size_t>(width) * height) {}

  PixelView View() { return {data.data(), width, width, height}; }
  ConstPixelView View() const { return {data.data(), width, width, height}; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> data;
  bool alpha = true;  // False promises that every pixel is opaque.
  eImageFormatUC format = eImageFormatUC::img_None;
};

}  // namespace imaging
