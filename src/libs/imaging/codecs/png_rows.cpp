/*
 * Undoes the row filters and turns the samples into pixels. RowsToPixels goes through the passes
 * of the picture, one for a plain file and seven for an interlaced one, and takes the rows in file
 * order: a filter byte, then the samples. Unfilter restores a row in place with SSE2, Converter
 * writes its pixels, and the restored row serves as the row above for the next. Rows therefore
 * can't be skipped or reordered within a pass.
 */
#include "imaging/codecs/png_rows.h"

#include <emmintrin.h>

#include <array>
#include <cstring>

#include "imaging/codecs/byte_order.h"

namespace imaging::png {
namespace {

struct Pass {
  int first_row;
  int first_column;
  int row_step;
  int column_step;

  int Width(const PngFile& file) const {
    // Rounds up, and gives 0 when the pass starts beyond the edge: from column 4 in steps of 8, a
    // width of 5 holds (5 - 4 + 7) / 8 = 1 pixel and a width of 4 none.
    return (file.width - first_column + column_step - 1) / column_step;
  }
  int Height(const PngFile& file) const {
    return (file.height - first_row + row_step - 1) / row_step;
  }
};

std::span<const Pass> PassesOf(const PngFile& file) {
  static constexpr Pass kWhole[] = {{0, 0, 1, 1}};
  static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4},
                                    {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};
  if (file.interlaced) return kAdam7;
  return kWhole;
}

std::size_t RowBytes(const PngFile& file, std::size_t width) {
  // Rows fill whole bytes: ten 1-bit pixels take 2.
  return (width * SamplesPerPixel(file.color_type) * file.bit_depth + 7) / 8;
}

// The bytes of one pixel, each widened to 16 bits. A filtered byte depends on the pixel to its
// left, so a pixel at a time is as much as can be done at once.
template <int kSize>
struct Lanes {
  // Reads exactly kSize bytes, so the last pixel of a buffer causes no read past its end.
  static __m128i Load(const std::uint8_t* from) {
    std::uint64_t bytes = 0;
    if constexpr (kSize == 3 || kSize == 6) {
      for (int i = 0; i < kSize; ++i) bytes |= std::uint64_t{from[i]} << (8 * i);
    } else {
      std::memcpy(&bytes, from, kSize);
    }
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(bytes), _mm_setzero_si128());
  }
  static void Store(__m128i lanes, std::uint8_t* to) {
    // Packing clamps to 255, so the lanes must hold plain byte values by now.
    const std::uint64_t bytes = _mm_cvtsi128_si64(_mm_packus_epi16(lanes, lanes));
    std::memcpy(to, &bytes, kSize);
  }
};

__m128i Magnitude(__m128i value) {
  return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

__m128i Choose(__m128i condition, __m128i if_set, __m128i if_clear) {
  return _mm_or_si128(_mm_and_si128(condition, if_set), _mm_andnot_si128(condition, if_clear));
}

// PaethPredictor in every lane.
__m128i PredictPaeth(__m128i left, __m128i above, __m128i upper_left) {
  // The distance to the upper left is |down + across|. With left 10, above 20 and upper left 12
  // these are -2 and 8, the distances to left, above and upper left are 8, 2 and 6, and above
  // wins. The strict comparisons settle ties in the order left, above, upper left, which the
  // format demands.
  const __m128i down = _mm_sub_epi16(left, upper_left);
  const __m128i across = _mm_sub_epi16(above, upper_left);
  const __m128i to_left = Magnitude(across);
  const __m128i to_above = Magnitude(down);
  const __m128i to_upper_left = Magnitude(_mm_add_epi16(down, across));
  return Choose(_mm_cmplt_epi16(to_upper_left, _mm_min_epi16(to_left, to_above)), upper_left,
                Choose(_mm_cmplt_epi16(to_above, to_left), above, left));
}

template <int kPixelSize, class Predict>
void AddPredictions(std::span<std::uint8_t> row, const std::uint8_t* previous, Predict predict) {
  __m128i left = _mm_setzero_si128();
  __m128i upper_left = left;
  for (std::size_t i = 0; i < row.size(); i += kPixelSize) {
    const __m128i above = Lanes<kPixelSize>::Load(previous + i);
    // Adds byte by byte, so 254 + 5 wraps to 3 and the high half of each lane stays 0.
    left = _mm_add_epi8(Lanes<kPixelSize>::Load(&row[i]), predict(left, above, upper_left));
    Lanes<kPixelSize>::Store(left, &row[i]);
    upper_left = above;
  }
}

template <int kPixelSize>
void Unfilter(int filter, std::span<std::uint8_t> row, const std::uint8_t* previous) {
  const auto add = [&](auto predict) { AddPredictions<kPixelSize>(row, previous, predict); };
  // Filter 0, or a number not listed, leaves the row as it is.
  switch (filter) {
    case kSub:
      return add([](__m128i left, __m128i, __m128i) { return left; });
    case kUp:
      return add([](__m128i, __m128i above, __m128i) { return above; });
    case kAverage:
      return add([](__m128i left, __m128i above, __m128i) {
        // The 16-bit lanes keep the ninth bit of the sum: 200 and 101 give 150.
        return _mm_srli_epi16(_mm_add_epi16(left, above), 1);
      });
    case kPaeth:
      return add([](__m128i left, __m128i above, __m128i upper_left) {
        return PredictPaeth(left, above, upper_left);
      });
  }
}

auto* UnfilterFor(const PngFile& file) {
  // Filters look back one whole pixel, or one byte where pixels are smaller. The types and depths
  // that ReadHeader lets through leave just 8 bytes for the default.
  switch (RowBytes(file, 1)) {
    case 1:
      return Unfilter<1>;
    case 2:
      return Unfilter<2>;
    case 3:
      return Unfilter<3>;
    case 4:
      return Unfilter<4>;
    case 6:
      return Unfilter<6>;
    default:
      return Unfilter<8>;
  }
}

// Turns unfiltered samples into pixels. Of a 16-bit sample only the high byte is kept, but a
// transparency key matches only with all its bits, as in every other decoder.
class Converter {
 public:
  explicit Converter(const PngFile& file)
      : type_(file.color_type), depth_(file.bit_depth), keyed_(!file.transparency.empty()) {
    // For indexed colour the transparency is a table of alphas, not a key.
    if (keyed_ && type_ != kIndexed) {
      // Below 16 bits, only the low bits of a key count.
      const unsigned bits = (1u << depth_) - 1;
      const ByteSpan key = file.transparency;
      key_ = {Big16(key, 0) & bits, type_ == kRgb ? Big16(key, 2) & bits : 0u,
              type_ == kRgb ? Big16(key, 4) & bits : 0u};
    }
    if (type_ == kIndexed) {
      FillPalette(file);
    } else if (type_ == kGray) {
      const int top = (1 << std::min(depth_, 8)) - 1;
      // `top` is 1, 3, 15 or 255 and divides 255 evenly: 2-bit samples become 0, 85, 170 and 255.
      for (int i = 0; i <= top; ++i) table_[i] = kOpaque | 0x010101 * (255 / top * i);
      // The table sees just the high byte of a 16-bit sample, so ConvertBytes compares such a key
      // itself.
      if (keyed_ && depth_ <= 8) table_[key_[0]] = 0;
    }
  }

  bool HasAlpha() const { return keyed_ || type_ == kGrayAlpha || type_ == kRgbAlpha; }

  // Writes `count` pixels, `step` apart.
  void Convert(const std::uint8_t* samples, int count, Pixel* out, int step) const {
    if (depth_ < 8) {
      for (int i = 0; i < count; ++i) out[i * step] = table_[PackedSample(samples, i, depth_)];
    } else if (depth_ == 8) {
      ConvertBytes<1>(samples, count, out, step);
    } else {
      ConvertBytes<2>(samples, count, out, step);
    }
  }

 private:
  void FillPalette(const PngFile& file) {
    // Fills all 256 entries, so an index beyond the end of a palette gives black instead of a read
    // out of range.
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const unsigned alpha = i < file.transparency.size() ? file.transparency[i] : 255;
      if (const auto rgb = Slice(file.palette, 3 * i, 3)) {
        table_[i] = Premultiplied((*rgb)[0], (*rgb)[1], (*rgb)[2], alpha);
      } else {
        // Without a palette, a 1-bit picture comes out black and white.
        const unsigned level = file.palette.empty() && depth_ == 1 && i == 1 ? 255 : 0;
        table_[i] = Premultiplied(level, level, level, alpha);
      }
    }
  }

  template <int kSize>
  static unsigned SampleAt(const std::uint8_t* samples, int index) {
    if constexpr (kSize == 1) return samples[index];
    return samples[2 * index] << 8 | samples[2 * index + 1];
  }

  template <int kSize>
  void ConvertBytes(const std::uint8_t* samples, int count, Pixel* out, int step) const {
    const int pixel_size = SamplesPerPixel(type_) * kSize;
    const auto each = [=](auto convert) {
      for (int i = 0; i < count; ++i) out[i * step] = convert(samples + i * pixel_size);
    };
    switch (type_) {
      case kGray:
        if (kSize == 2 && keyed_) {
          return each(
              [this](auto* s) { return SampleAt<kSize>(s, 0) == key_[0] ? 0 : table_[s[0]]; });
        }
        [[fallthrough]];
      case kIndexed:
        return each([this](auto* s) { return table_[s[0]]; });
      case kGrayAlpha:
        // A 16-bit sample has its high byte first, so s[n * kSize] is the byte to keep at either
        // size.
        return each([](auto* s) { return Premultiplied(s[0], s[0], s[0], s[kSize]); });
      case kRgb:
        if (keyed_) {
          return each([key = key_](auto* s) {
            const bool clear = SampleAt<kSize>(s, 0) == key[0] && SampleAt<kSize>(s, 1) == key[1] &&
                               SampleAt<kSize>(s, 2) == key[2];
            return clear ? 0 : MakePixel(s[0], s[kSize], s[2 * kSize]);
          });
        }
        return each([](auto* s) { return MakePixel(s[0], s[kSize], s[2 * kSize]); });
      case kRgbAlpha:
        return each(
            [](auto* s) { return Premultiplied(s[0], s[kSize], s[2 * kSize], s[3 * kSize]); });
    }
  }

  ColorType type_;
  int depth_;
  bool keyed_;
  std::array<unsigned, 3> key_{};  // Grey, or red, green and blue.
  std::array<Pixel, kPaletteSize> table_{};
};

}  // namespace

std::size_t FilteredSize(const PngFile& file) {
  std::size_t size = 0;
  for (const Pass& pass : PassesOf(file)) {
    const int width = pass.Width(file);
    // A pass without columns has no rows in the file, not even filter bytes. A 1 by 1 interlaced
    // picture in 8-bit RGB takes 3 + 1 = 4 bytes.
    if (width > 0) size += pass.Height(file) * (RowBytes(file, width) + 1);
  }
  return size;
}

std::optional<Pixels> RowsToPixels(const PngFile& file, std::span<std::uint8_t> rows) {
  const Converter converter(file);
  const auto unfilter = UnfilterFor(file);
  // Serves as the row above the first one in each pass; as wide as the picture, it is long enough
  // for them all.
  const Bytes blank_row(RowBytes(file, file.width));
  Pixels pixels(file.width, file.height);
  pixels.alpha = converter.HasAlpha();
  pixels.format = eImageFormatUC::img_PNG;

  for (const Pass& pass : PassesOf(file)) {
    const int width = pass.Width(file);
    if (width == 0) continue;
    const std::uint8_t* previous = blank_row.data();
    for (int y = pass.first_row; y < file.height; y += pass.row_step) {
      const int filter = rows[0];
      const auto row = rows.subspan(1, RowBytes(file, width));
      if (filter > kPaeth && file.interlaced) return {};
      unfilter(filter, row, previous);
      // Spreads the pass over the full picture: the second of the seven fills columns 4, 12, 20
      // and so on of every eighth row.
      converter.Convert(row.data(), width, &pixels.View().Row(y)[pass.first_column],
                        pass.column_step);
      previous = row.data();
      rows = rows.subspan(1 + row.size());
    }
  }
  return pixels;
}

}  // namespace imaging::png
