#include <algorithm>
#include <cstring>

#include "imaging/codecs/byte_order.h"
#include "imaging/codecs/gif_decoder.h"
#include "imaging/codecs/icon_decoder.h"
#include "imaging/codecs/png_decoder.h"
#include "pictures.h"

namespace imaging {
namespace {

using enum eImageFormatUC;

Bytes Patched(Bytes bytes, std::size_t at, std::uint32_t value) {
  std::memcpy(&bytes.at(at), &value, sizeof value);
  return bytes;
}

TEST(Formats, MatchImageMagick) {
  const std::tuple<const char*, eImageFormatUC, bool> cases[] = {
      {"large.gif", img_GIF, false},         {"keyed.gif", img_GIF, true},
      {"interlaced.gif", img_GIF, false},    {"two-color.gif", img_GIF, false},
      {"indexed-1.bmp", img_Bitmap, false},  {"indexed-4.bmp", img_Bitmap, false},
      {"indexed-8.bmp", img_Bitmap, false},  {"run-length.bmp", img_Bitmap, false},
      {"true-color.bmp", img_Bitmap, false}, {"core-header.bmp", img_Bitmap, false},
      {"alpha.ico", img_IconARGB, true},     {"masked.ico", img_Icon, true},
      {"sixteen.ico", img_Icon, false},      {"translucent.tif", img_PNG, true},
  };
  for (const auto& [name, format, alpha] : cases) {
    const AlphaDib picture = Loaded(Sample(name));
    EXPECT_TRUE(MatchesReference(picture, name));
    EXPECT_EQ(picture.ImageType(), format) << name;
    EXPECT_EQ(picture.Alpha(), alpha) << name;
  }
  EXPECT_TRUE(Near(ValuesOf(Loaded(Sample("plain.jpg"))), Values(40 * 24, 0xFF204080), 2));
}

TEST(Formats, NoCutOffFileLoads) {
  for (const char* name : {"type3-4it.png", "keyed.gif", "indexed-4.bmp", "run-length.bmp",
                           "sixteen.ico", "plain.jpg", "quarter.wmf"}) {
    const Bytes file = Sample(name);
    // A GIF is whole without its last byte, the trailer.
    for (std::size_t size = 0; size < file.size() - 1; ++size) {
      ASSERT_FALSE(Loaded(ByteSpan(file).first(size))) << name << " cut to " << size;
    }
  }
}

TEST(Formats, OffsetsAndSizesOutsideTheFileAreRefused) {
  const std::tuple<const char*, int, std::uint32_t> cases[] = {
      {"true-color.bmp", 10, 0xFFFFFF00},  // Pixel offset.
      {"true-color.bmp", 18, 0x40000000},  // Width.
      {"true-color.bmp", 22, 0x80000000},  // Height.
      {"run-length.bmp", 34, 0x100000},    // Compressed size.
      {"sixteen.ico", 18, 0xFFFFFFF0},     // Image offset.
      {"sixteen.ico", 14, 100},            // Image size, which leaves a negative palette.
      {"sixteen.ico", 22, 0x7FFFFFFF},     // Header size.
  };
  for (const auto& [name, at, value] : cases) {
    EXPECT_FALSE(Loaded(Patched(Sample(name), at, value))) << name << " at " << at;
  }
}

TEST(Formats, PlaceableMetafileIsClearWhereItDoesNotPaint) {
  const AlphaDib picture = Loaded(Sample("quarter.wmf"));
  ASSERT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(96, 96));
  EXPECT_EQ(picture.View().Row(10)[10], kRed);
  EXPECT_EQ(picture.View().Row(80)[10], 0u);
}

TEST(Bitmap, ThirtyTwoBitsHaveTheirAlphaExamined) {
  const struct {
    Values stored;
    Values expected;
    eImageFormatUC format;
  } cases[] = {
      {{0x00FF0000, 0x000000FF}, {kRed, kBlue}, img_Bitmap},
      {{0x80FF0000, 0x00FFFFFF}, {kHalfRed, 0}, img_BmpARGB},
      {{kHalfRed, kBlue}, {kHalfRed, kBlue}, img_BmpPARGB},
  };
  for (const auto& [stored, expected, format] : cases) {
    const Bytes file = Picture(1, stored).SaveToStream().value();
    const AlphaDib picture = Loaded(file);
    EXPECT_EQ(ValuesOf(picture), expected);
    EXPECT_EQ(picture.ImageType(), format);
    EXPECT_EQ(ValuesOf(Loaded(Patched(file, 22, -2))), Values(expected.rbegin(), expected.rend()));
  }
}

TEST(Bitmap, OpaquePictureIsSavedWithPaddedThreeByteRows) {
  const Values values{kRed, kGreen, kBlue, kWhite, kBlack, kRed};
  const Bytes file = Picture(3, values, false).SaveToStream().value();
  EXPECT_EQ(file.size(), 78u);
  EXPECT_EQ(Little32(file, 2), 78u);
  EXPECT_EQ(Little16(file, 28), 24);
  EXPECT_EQ(ValuesOf(Loaded(file)), values);
}

TEST(Gif, IndexBeyondTheTableIsBlack) {
  // Two colours; the codes are clear, 1, 3 and end.
  const Bytes file{'g', 'i', 'f', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0,    0,    0, 255, 0,
                   0,   ',', 0,   0,   0,   0,   2, 0, 1, 0, 0,    2, 2, 0xCC, 0x0A, 0, ';'};
  EXPECT_EQ(DecodeGif(file).value().data, (Values{kRed, kBlack}));
}

TEST(Gif, AnimationGivesEveryWholeFrame) {
  const Bytes file = Sample("animation.gif");
  const GifAnimation animation = DecodeGifAnimation(file).value();
  EXPECT_EQ(std::pair(animation.width, animation.height), std::pair(8, 6));
  ASSERT_EQ(animation.frames.size(), 2u);
  EXPECT_EQ(animation.frames[0].delay, 7);
  const GifFrame& last = animation.frames[1];
  EXPECT_EQ(std::tuple(last.left, last.top, last.delay, last.disposal), std::tuple(4, 1, 30, 2));
  EXPECT_EQ(last.pixels.data, Values(6, kBlue));

  EXPECT_EQ(DecodeGifAnimation(ByteSpan(file).first(file.size() - 4)).value().frames.size(), 1u);
  EXPECT_EQ(ValuesOf(Loaded(file)), Values(48, kRed));
}

TEST(Icon, ChoosesAnExactMatchThenTheNextLargerThenTheLargest) {
  IconDirectory directory;
  for (const int side : {16, 32, 48, 48}) {
    directory.entries.push_back({.width = side, .height = side, .bit_count = 32, .usable = true});
  }
  for (const auto& [wish, index] : {std::pair{0, 1u}, {16, 0u}, {40, 2u}, {64, 3u}}) {
    EXPECT_EQ(BestIconIndex(directory, wish, wish, 32), index) << wish;
  }
  directory.entries[1].usable = false;
  EXPECT_EQ(BestIconIndex(directory, 32, 32, 32), 2u);
}

TEST(Icon, EntryWithoutAlphaUsesItsMask) {
  Bytes file = Sample("alpha.ico");
  constexpr int kBits = 62, kMask = kBits + 32 * 32 * 4;
  for (int at = kBits; at < kMask; at += 4) file = Patched(std::move(file), at, 0x00FF0000);
  std::fill(file.begin() + kMask, file.end(), 0);
  file.back() = 1;  // The top right pixel.
  Values expected(32 * 32, kRed);
  expected[31] = 0;
  EXPECT_EQ(ValuesOf(Loaded(file)), expected);
}

TEST(Icon, ColorBitsStartBehindAShortPalette) {
  Bytes file = Sample("masked.ico");  // Uses 41 of its 256 colours.
  constexpr int kPalette = 62, kKept = 64 * 4, kDropped = 192 * 4;
  file.erase(file.begin() + kPalette + kKept, file.begin() + kPalette + kKept + kDropped);
  EXPECT_TRUE(
      MatchesReference(Loaded(Patched(file, 14, Little32(file, 14) - kDropped)), "masked.ico"));
}

TEST(KeptBytes, AreTheUnchangedRangeAndLoadAgainAtAnotherSize) {
  const Bytes icon = Sample("sizes.ico");
  Bytes padded(icon.size() + 20, 7);
  std::ranges::copy(icon, padded.begin() + 10);
  AlphaDib picture;
  ASSERT_TRUE(picture.LoadPicture_Stream(padded, 10, icon.size(), {.save_format = true}));
  EXPECT_EQ(picture.Width(), 32);
  EXPECT_EQ(picture.SourceIconSizes().at(2).width, 256);

  ASSERT_TRUE(picture.LoadPicture_FromOrignalFormat({.icon_width = 200, .icon_height = 200}));
  EXPECT_EQ(picture.Width(), 256);
  EXPECT_EQ(picture.ImageType(), img_PNGicon);
  EXPECT_EQ(picture.GetOrginalFormat(), icon);
}

TEST(KeptBytes, OfWhatOnlyGdiPlusReadsArePng) {
  const Bytes tiff = Sample("translucent.tif"), jpeg = Sample("plain.jpg");
  EXPECT_TRUE(IsPng(Loaded(tiff, {.save_format = true}).GetOrginalFormat()));
  EXPECT_EQ(Loaded(jpeg, {.save_format = true}).GetOrginalFormat(), jpeg);
  const ScopedFacilities facilities({.gdi_plus = false});
  EXPECT_FALSE(Loaded(tiff));
}

TEST(Loading, OnlyAFailedDecodeCostsTheOldPicture) {
  AlphaDib picture = Picture(1, {kRed});
  const Bytes png = Sample("type6-8.png");
  EXPECT_FALSE(picture.LoadPicture_Stream(Bytes(56, 1)));
  EXPECT_FALSE(picture.LoadPicture_Stream(png, 1, png.size()));
  EXPECT_FALSE(picture.LoadPicture_Stream(png, png.size() + 1, 0));
  EXPECT_FALSE(picture.LoadPicture_File(SamplePath("missing.png")));
  EXPECT_FALSE(picture.LoadPicture_Resource(nullptr, L"missing", RT_RCDATA));
  EXPECT_EQ(ValuesOf(picture), Values{kRed});

  EXPECT_FALSE(picture.LoadPicture_Stream(Bytes(57, 1)));
  EXPECT_FALSE(picture);
  EXPECT_EQ(picture.ImageType(), img_Error);
}

}  // namespace
}  // namespace imaging
