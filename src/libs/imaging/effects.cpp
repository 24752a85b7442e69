/*
 * Reads, writes and alters the pixels of an AlphaDib, and derives regions and drop shadows from
 * them. Byte arrays pass through ArrayShape, which checks the block once and then pairs its pixels
 * with byte offsets for reading and writing alike. Regions are assembled from runs of pixels that
 * are not clear. Colors are stored premultiplied, and code that changes alpha has to update
 * store_.alpha too, because CreateRegion picks its path by it.
 */
#include <algorithm>
#include <cstring>

#include "imaging/alpha_channel.h"
#include "imaging/alpha_dib.h"
#include "imaging/out_of_memory.h"
#include "imaging/raster.h"

namespace imaging {
namespace {

using enum eImageFormatUC;

constexpr int kDeepestBlur = 10;
constexpr std::size_t kRunsPerBlock = 2000;

Pixel OpaquePixel(COLORREF color) {
  return MakePixel(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Where the pixels of a block lie in a caller's byte array.
class ArrayShape {
 public:
  // A width or height of zero means up to the picture's edge, and a larger one is cut there. In a
  // picture 100 wide, x = 90 with width 0 gives a block of 10. A negative size, or a start beyond
  // the edge, leaves an empty block and thus no shape.
  static std::optional<ArrayShape> Of(const BitsLayout& layout, int width, int height) {
    if (layout.x < 0 || layout.y < 0) return {};
    const Box block{layout.x, layout.y,
                    std::min(layout.width ? layout.width : width, width - layout.x),
                    std::min(layout.height ? layout.height : height, height - layout.y)};
    if (block.Empty()) return {};
    return ArrayShape(layout, block);
  }

  const Box& Block() const { return block_; }
  std::size_t Size() const { return row_size_ * block_.height; }

  // Calls `action` with each pixel of the block and the index of its first byte.
  template <class P, class Action>
  void ForEach(BasicPixelView<P> picture, Action action) const {
    // The view is cut to the block before it is flipped, so bottom_up changes the order of the
    // rows in the array but not which pixels take part.
    const auto block = PartOf(picture, block_);
    const auto rows = bottom_up_ ? block.UpsideDown() : block;
    for (int y = 0; y < rows.height; ++y) {
      for (std::size_t at = y * row_size_; P & pixel : rows.Row(y)) {
        action(pixel, at);
        at += pixel_size_;
      }
    }
  }

 private:
  // Packed rows follow each other without a gap: 5 pixels without alpha take 15 bytes.
  ArrayShape(const BitsLayout& layout, const Box& block)
      : block_(block),
        bottom_up_(layout.bottom_up),
        pixel_size_(layout.with_alpha ? 4 : 3),
        row_size_(layout.word_aligned ? AlignedRowBytes(8 * pixel_size_, block.width)
                                      : pixel_size_ * block.width) {}

  Box block_;
  bool bottom_up_;
  int pixel_size_;
  std::size_t row_size_;
};

// The runs of pixels that are not clear, or, when `enclosed`, one run a row around them all.
std::vector<RECT> SolidRuns(ConstPixelView pixels, bool enclosed) {
  // Right and bottom are exclusive, as in every RECT, so a run touches the next pixel when its
  // right equals x. Alphas 0, 5, 9, 0, 7 give the runs 1 to 3 and 4 to 5, or the single run 1 to 5
  // when enclosed.
  std::vector<RECT> runs;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (AlphaOf(pixels.Row(y)[x]) == 0) continue;
      if (!runs.empty() && runs.back().top == y && (enclosed || runs.back().right == x)) {
        runs.back().right = x + 1;
      } else {
        runs.push_back({x, y, x + 1, y + 1});
      }
    }
  }
  return runs;
}

// UnionRect ignores an empty rectangle, so starting from zeros does not pull the origin into the
// bounds.
RECT BoundsOf(std::span<const RECT> runs) {
  RECT bounds{};
  for (const RECT& run : runs) UnionRect(&bounds, &bounds, &run);
  return bounds;
}

// ExtCreateRegion expects one block of memory with the rectangles directly behind the header. The
// result is null when the system refuses.
win::UniqueRegion RegionOf(std::span<const RECT> runs) {
  const RGNDATAHEADER header{.dwSize = sizeof header,
                             .iType = RDH_RECTANGLES,
                             .nCount = static_cast<DWORD>(runs.size()),
                             .nRgnSize = static_cast<DWORD>(runs.size_bytes()),
                             .rcBound = BoundsOf(runs)};
  Bytes data(sizeof header + header.nRgnSize);
  std::memcpy(data.data(), &header, sizeof header);
  std::memcpy(data.data() + sizeof header, runs.data(), header.nRgnSize);
  return win::UniqueRegion(ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                           reinterpret_cast<const RGNDATA*>(data.data())));
}

// For a list that the system refuses to take at once.
win::UniqueRegion RegionByBlocks(std::span<const RECT> runs) {
  // Starts from an empty region and adds one block after another; 4500 runs go in as 2000, 2000
  // and 500. If one step fails the result is null, not a region with holes.
  win::UniqueRegion whole(CreateRectRgn(0, 0, 0, 0));
  for (std::size_t at = 0; at < runs.size(); at += kRunsPerBlock) {
    const auto block = RegionOf(runs.subspan(at, std::min(kRunsPerBlock, runs.size() - at)));
    if (!block || CombineRgn(whole.get(), whole.get(), block.get(), RGN_OR) == ERROR) return {};
  }
  return whole;
}

win::UniqueRegion RegionFromAlpha(ConstPixelView pixels, RegionStyle style) {
  // For kBounds one run a row is enough, since their union has the same bounds as the separate
  // runs would have.
  const std::vector<RECT> runs = SolidRuns(pixels, style != RegionStyle::kShaped);
  if (runs.empty()) return {};
  if (style == RegionStyle::kBounds) {
    const RECT bounds = BoundsOf(runs);
    return win::UniqueRegion(CreateRectRgnIndirect(&bounds));
  }
  if (auto region = RegionOf(runs)) return region;
  return RegionByBlocks(runs);
}

}  // namespace

// Colors come back with straight alpha unless the caller asks for the premultiplied values; a
// clear pixel is returned as it is stored.
std::optional<PixelColor> AlphaDib::GetPixel(int x, int y, bool premultiplied) const {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return {};
  const Pixel stored = View().Row(y)[x];
  const Pixel pixel = premultiplied || AlphaOf(stored) == 0 ? stored : Unpremultiplied(stored);
  return PixelColor{RGB(RedOf(pixel), GreenOf(pixel), BlueOf(pixel)),
                    static_cast<int>(AlphaOf(pixel))};
}

std::optional<Bytes> AlphaDib::GetDIBbits(const BitsLayout& layout) const {
  const auto shape = ArrayShape::Of(layout, Width(), Height());
  if (!shape) return {};
  return UnlessOutOfMemory([&] {
    std::optional bytes = Bytes(shape->Size());
    shape->ForEach(View(), [&](Pixel pixel, std::size_t at) {
      if (!layout.premultiplied) pixel = Unpremultiplied(pixel);
      // A pixel lies in memory as blue, green, red, alpha. Swapping red and blue first lets the
      // same memcpy serve both orders, and copying 3 bytes drops the alpha.
      if (!layout.bgr) {
        pixel = MakePixel(BlueOf(pixel), GreenOf(pixel), RedOf(pixel), AlphaOf(pixel));
      }
      std::memcpy(&(*bytes)[at], &pixel, layout.with_alpha ? 4 : 3);
    });
    return bytes;
  });
}

// The array is measured before the first write, so a refused call leaves the picture as it was.
// Without alpha in the array each pixel keeps the alpha it had.
bool AlphaDib::SetDIBbits(ByteSpan bytes, const BitsLayout& layout) {
  const auto shape = ArrayShape::Of(layout, Width(), Height());
  if (!shape || bytes.size() < shape->Size()) return false;
  // Red and blue swap places around green: with bgr red is at offset 2 and blue at 2 - 2 = 0,
  // otherwise red is at 0 and blue at 2.
  const int red = layout.bgr ? 2 : 0;
  shape->ForEach(View(), [&](Pixel& pixel, std::size_t at) {
    pixel = MakePixel(bytes[at + red], bytes[at + 1], bytes[at + 2 - red],
                      layout.with_alpha ? bytes[at + 3] : AlphaOf(pixel));
  });

  // The whole picture is classified, not just the block, because the alpha flag set below speaks
  // for all pixels. The block is premultiplied only when the values are found to be straight;
  // doing it to premultiplied ones would darken them.
  const eImageFormatUC found = ClassifyAlpha(View());
  if (found == img_Bitmap) MakeOpaque(View());
  // What lies outside the block is premultiplied already.
  if (found == img_BmpARGB) Premultiply(PartOf(View(), shape->Block()));
  store_.alpha = found != img_Bitmap;
  return true;
}

// A null region means an empty picture, an unknown style, a picture without a solid pixel, or a
// failure. Without alpha the region is the full rectangle, whatever the style.
win::UniqueRegion AlphaDib::CreateRegion(RegionStyle style, int x_offset, int y_offset) const {
  if (!*this || style < RegionStyle::kBounds || style > RegionStyle::kShaped) return {};
  auto region = Alpha() ? UnlessOutOfMemory([&] { return RegionFromAlpha(View(), style); })
                        : win::UniqueRegion(CreateRectRgn(0, 0, Width(), Height()));
  if (region) OffsetRgn(region.get(), x_offset, y_offset);
  return region;
}

bool AlphaDib::CreateCheckerBoard(int checker_size, COLORREF first, COLORREF second) {
  if (!*this || checker_size < 1) return false;
  const Pixel colors[] = {OpaquePixel(first), OpaquePixel(second)};
  const PixelView pixels = View();
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // With a checker size of 8, the pixel at 9, 0 gives 1 + 0 and the second color, while 9, 9
      // gives 1 + 1 and the first again.
      pixels.Row(y)[x] = colors[(x / checker_size + y / checker_size) % 2];
    }
  }
  store_.alpha = false;
  store_.format = img_CheckerBoard;
  return true;
}

bool AlphaDib::MakeImageInverse() {
  if (!*this) return false;
  View().ForEach([](Pixel& pixel) {
    const unsigned alpha = AlphaOf(pixel);
    // A premultiplied color is inverted against its alpha, not against 255: red 100 at alpha 128
    // becomes 28. The min keeps the unsigned subtraction from wrapping when a color exceeds its
    // alpha.
    const auto invert = [alpha](unsigned value) { return alpha - std::min(value, alpha); };
    if (alpha == 0) return;
    pixel = MakePixel(invert(RedOf(pixel)), invert(GreenOf(pixel)), invert(BlueOf(pixel)), alpha);
  });
  return true;
}

// Compares whole pixels, alpha included, so a half-clear pixel of the same color stays. The call
// succeeds even when no pixel matched.
bool AlphaDib::MakeTransparent(COLORREF color, bool revert) {
  if (!*this) return false;
  const Pixel from = revert ? 0 : OpaquePixel(color);
  const Pixel to = revert ? OpaquePixel(color) : 0;
  bool changed = false;
  View().ForEach([&](Pixel& pixel) {
    if (pixel != from) return;
    pixel = to;
    changed = true;
  });

  eImageFormatUC& format = store_.format;
  if (revert) {
    // Filling the clear pixels may or may not leave others that are partly clear, so alpha is
    // worked out anew and the format follows it.
    store_.alpha = ClassifyAlpha(View()) != img_Bitmap;
    if (!Alpha() && (format == img_BmpARGB || format == img_BmpPARGB)) format = img_Bitmap;
  } else if (changed) {
    store_.alpha = true;
    if (format == img_Bitmap) format = img_BmpPARGB;
  }
  return true;
}

bool AlphaDib::MirrorImage(bool left_right, bool top_bottom) {
  if (!*this || !(left_right || top_bottom)) return false;
  Mirror(View(), {left_right, top_bottom});
  return true;
}

AlphaDib AlphaDib::CreateDropShadow(int blur_depth, COLORREF color) const {
  // The margin covers both sides: a picture of 100 by 50 with depth 4 gets a shadow of 108 by 58.
  // A depth of 25 counts as 10.
  const int margins = 2 * std::clamp(blur_depth, 0, kDeepestBlur);
  AlphaDib shadow;
  if (*this && shadow.InitializeDIB(Width() + margins, Height() + margins)) {
    CastShadow(View(), OpaquePixel(color), shadow.View());
    shadow.store_.format = img_BmpPARGB;
  }
  return shadow;
}

bool AlphaDib::RenderDropShadow_JIT(HDC dc, int x, int y, int blur_depth, COLORREF color,
                                    int opacity) const {
  // The shadow is computed anew on every call and dropped after drawing. To draw it repeatedly,
  // keep the result of CreateDropShadow.
  return CreateDropShadow(blur_depth, color).Render(dc, {.x = x, .y = y, .opacity = opacity});
}

}  // namespace imaging
