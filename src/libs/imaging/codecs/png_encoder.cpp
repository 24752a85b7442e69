/*
 * Turns pixels into a PNG file held in memory. DistinctValues decides the way: up to 256 values go
 * out as grey levels or palette indices at one byte a pixel, more as true colour at three or four.
 * The chosen Form then passes through FilterRows and Compress, and EncodePng wraps the result in
 * chunks. To keep clear pixels, a form uses a key or a table of alphas, both written as tRNS, or a
 * fourth sample.
 */
#include "imaging/codecs/png_encoder.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <initializer_list>

#include "imaging/codecs/png_format.h"

namespace imaging {
namespace {

constexpr int kBestCompression = 9;

// The picture as a PNG file holds it, before filtering.
struct Form {
  png::ColorType type = png::kGray;
  Bytes palette{};
  Bytes transparency{};
  Bytes samples{};
};

using Levels = std::bitset<256>;

void Append(Bytes& bytes, std::initializer_list<unsigned> values) {
  // Keeps the low byte, which AppendBig32 relies on: 258 goes out as 0, 0, 1, 2.
  for (const unsigned value : values) bytes.push_back(static_cast<std::uint8_t>(value));
}

void AppendBig32(Bytes& bytes, std::uint32_t value) {
  Append(bytes, {value >> 24, value >> 16, value >> 8, value});
}

std::optional<unsigned> FirstUnused(const Levels& used, std::size_t limit = 256) {
  for (unsigned level = 0; level < limit; ++level) {
    if (!used[level]) return level;
  }
  return {};
}

bool ValueLess(Pixel a, Pixel b) {
  // Pixels compare as signed numbers, so those with the top bit set come first. Each search in the
  // sorted values must use this same order.
  return static_cast<std::int32_t>(a) < static_cast<std::int32_t>(b);
}

// In ascending order; nothing when a palette cannot hold them.
std::optional<std::vector<Pixel>> DistinctValues(ConstPixelView pixels) {
  std::vector<Pixel> values;
  for (int y = 0; y < pixels.height; ++y) {
    for (const Pixel pixel : pixels.Row(y)) {
      const auto place = std::ranges::lower_bound(values, pixel, ValueLess);
      if (place != values.end() && *place == pixel) continue;
      // The 257th distinct value ends the scan, which also bounds the cost of the insertions.
      if (values.size() == png::kPaletteSize) return {};
      values.insert(place, pixel);
    }
  }
  return values;
}

// A key can stand for one clear value, but not for a translucent one.
bool FitsGrayForm(const std::vector<Pixel>& values, bool alpha) {
  int clear = 0;
  for (const Pixel value : values) {
    if (RedOf(value) != GreenOf(value) || GreenOf(value) != BlueOf(value)) return false;
    // With alpha, the first clear value only raises the count; a second one, or an alpha between 1
    // and 254, fails.
    if (alpha && AlphaOf(value) != 255 && (AlphaOf(value) != 0 || ++clear > 1)) return false;
  }
  return true;
}

Form GrayForm(ConstPixelView pixels, const std::vector<Pixel>& values, bool alpha) {
  Levels used;
  for (const Pixel value : values) {
    if (AlphaOf(value) != 0) used.set(BlueOf(value));
  }
  Form form{.type = png::kGray};
  unsigned clear_level = 255;
  // One clear value among n leaves at most n - 1 levels in use, so a free one lies below n: for
  // clear, 0, 1 and 255 the key is 2.
  if (const auto key = FirstUnused(used, values.size()); key && alpha) {
    clear_level = *key;
    // A key takes two bytes a sample, high byte first, even at 8 bits.
    Append(form.transparency, {0, clear_level});
  }
  pixels.ForEach(
      [&](Pixel pixel) { Append(form.samples, {AlphaOf(pixel) ? BlueOf(pixel) : clear_level}); });
  return form;
}

Form IndexedForm(ConstPixelView pixels, const std::vector<Pixel>& values, bool alpha) {
  // Entries that are not opaque come first, which keeps the alpha table short.
  const auto is_translucent = [alpha](Pixel value) { return alpha && AlphaOf(value) != 255; };
  std::vector<Pixel> entries = values;
  const auto opaque = std::stable_partition(entries.begin(), entries.end(), is_translucent);
  if (opaque != entries.begin()) std::reverse(opaque, entries.end());

  const auto rank = [&](Pixel value) {
    return std::ranges::lower_bound(values, value, ValueLess) - values.begin();
  };
  Form form{.type = png::kIndexed};
  // Leads from a value's place in `values` to its palette index. If A, B, C are sorted and only C
  // is clear, the entries become C, B, A and this table holds 2, 1, 0.
  std::array<unsigned, png::kPaletteSize> index_by_rank{};
  for (unsigned index = 0; const Pixel entry : entries) {
    index_by_rank[rank(entry)] = index++;
    const Pixel color = alpha ? Unpremultiplied(entry) : entry;
    Append(form.palette, {RedOf(color), GreenOf(color), BlueOf(color)});
    // Translucent entries lead, so byte n of the table belongs to entry n.
    if (is_translucent(entry)) Append(form.transparency, {AlphaOf(entry)});
  }
  pixels.ForEach([&](Pixel pixel) { Append(form.samples, {index_by_rank[rank(pixel)]}); });
  return form;
}

// The level of a grey that no pixel has, if all pixels are either opaque or clear.
std::optional<unsigned> FindKeyLevel(ConstPixelView pixels) {
  bool translucent = false;
  Levels blue, green, red;
  pixels.ForEach([&](Pixel pixel) {
    // A clear pixel with colour bits left in it is not skipped here and counts as translucent
    // below.
    if (pixel == 0) return;
    translucent |= AlphaOf(pixel) != 255;
    blue.set(BlueOf(pixel));
    green.set(GreenOf(pixel));
    red.set(RedOf(pixel));
  });
  if (translucent) return {};
  // One channel without the level is enough: if no pixel has blue 7, none equals the key (7, 7,
  // 7). When all three channels use all 256 levels there is no key.
  return FirstUnused(!blue.all() ? blue : !green.all() ? green : red);
}

Form TrueColorForm(ConstPixelView pixels, bool alpha) {
  Form form{.type = alpha ? png::kRgbAlpha : png::kRgb};
  Pixel clear = alpha ? 0 : MakePixel(255, 255, 255);
  // A key saves the fourth byte of each pixel. An opaque picture can come here too; its key then
  // matches no pixel.
  if (const auto key = alpha ? FindKeyLevel(pixels) : std::nullopt) {
    form.type = png::kRgb;
    clear = MakePixel(*key, *key, *key);
    Append(form.transparency, {0, *key, 0, *key, 0, *key});
  }
  pixels.ForEach([&](Pixel pixel) {
    const Pixel color = AlphaOf(pixel) ? Unpremultiplied(pixel) : clear;
    Append(form.samples, {RedOf(color), GreenOf(color), BlueOf(color)});
    if (form.type == png::kRgbAlpha) Append(form.samples, {AlphaOf(color)});
  });
  return form;
}

Form ChooseForm(ConstPixelView pixels, bool alpha) {
  const auto values = DistinctValues(pixels);
  if (!values) return TrueColorForm(pixels, alpha);
  return FitsGrayForm(*values, alpha) ? GrayForm(pixels, *values, alpha)
                                      : IndexedForm(pixels, *values, alpha);
}

// Paeth for true colour, no filter for one byte a pixel.
Bytes FilterRows(const Form& form, int height) {
  const std::size_t pixel_size = png::SamplesPerPixel(form.type);
  const std::size_t row_size = form.samples.size() / height;
  const Bytes blank_row(row_size);
  Bytes filtered;
  filtered.reserve(form.samples.size() + height);
  const std::uint8_t* above = blank_row.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = &form.samples[y * row_size];
    if (pixel_size == 1) {
      filtered.push_back(png::kNone);
      filtered.insert(filtered.end(), row, row + row_size);
      continue;
    }
    filtered.push_back(png::kPaeth);
    for (std::size_t i = 0; i < row_size; ++i) {
      // Without a left neighbour, left and upper left count as 0, and Paeth's choice is then the
      // byte above.
      const int predicted = i < pixel_size ? above[i]
                                           : png::PaethPredictor(row[i - pixel_size], above[i],
                                                                 above[i - pixel_size]);
      // Wraps modulo 256: 3 less 5 is kept as 254, and the decoder's addition wraps back.
      filtered.push_back(static_cast<std::uint8_t>(row[i] - predicted));
    }
    // Prediction works on unfiltered samples, which a decoder will have restored by then.
    above = row;
  }
  return filtered;
}

std::optional<Bytes> Compress(const Bytes& data, const Zlib& zlib) {
  // Room for data that does not shrink.
  Bytes packed(data.size() + data.size() / 100 + 64);
  if (packed.size() > INT32_MAX || !(zlib.compress2 || zlib.compress)) return {};
  // Goes in as the room in `packed` and comes back as the bytes used, to which the buffer is then
  // cut.
  auto packed_size = static_cast<Zlib::Length>(packed.size());
  const auto size = static_cast<Zlib::Length>(data.size());
  const int status = zlib.compress2 ? zlib.compress2(packed.data(), &packed_size, data.data(), size,
                                                     kBestCompression)
                                    : zlib.compress(packed.data(), &packed_size, data.data(), size);
  if (status != Zlib::kOk) return {};
  packed.resize(packed_size);
  return packed;
}

}  // namespace

std::optional<Bytes> EncodePng(ConstPixelView pixels, bool alpha, const Zlib& zlib) {
  // FilterRows divides by the height.
  if (pixels.width < 1 || pixels.height < 1) return {};
  const Form form = ChooseForm(pixels, alpha);
  const auto image_data = Compress(FilterRows(form, pixels.height), zlib);
  if (!image_data) return {};

  Bytes header;
  AppendBig32(header, pixels.width);
  AppendBig32(header, pixels.height);
  Append(header, {8, static_cast<unsigned>(form.type), 0, 0, 0});

  Bytes file(png::kSignature.begin(), png::kSignature.end());
  const auto write_chunk = [&](std::string_view type, const Bytes& data) {
    AppendBig32(file, static_cast<std::uint32_t>(data.size()));
    // An index, since the insertions may move the buffer. The checksum starts here, after the
    // length.
    const std::size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    AppendBig32(file, zlib.crc32(0, &file[start], static_cast<unsigned>(file.size() - start)));
  };
  write_chunk("IHDR", header);
  // The standard wants this order: palette, transparency, image data.
  if (!form.palette.empty()) write_chunk("PLTE", form.palette);
  if (!form.transparency.empty()) write_chunk("tRNS", form.transparency);
  write_chunk("IDAT", *image_data);
  write_chunk("IEND", {});
  return file;
}

}  // namespace imaging
