/*
 * Loads sample PNGs and hand-built ones through GDI+, zlib and our own inflater, then checks what
 * the encoders write. PngOf joins chunks from Header and Data into a file, so a case can break one
 * rule at a time. DynamicBlock goes a level lower and spells a compressed stream bit by bit.
 * ScopedFacilities chooses the road for the rest of its scope, so its place among the statements
 * decides which code a check reaches.
 */
#include <algorithm>

#include "imaging/codecs/inflate.h"
#include "imaging/codecs/png_decoder.h"
#include "imaging/gdiplus_bridge.h"
#include "imaging/modules.h"
#include "pictures.h"
#include "win/file.h"

namespace imaging {
namespace {

// Small pictures reach GDI+ only when zlib is missing.
constexpr Facilities kRoads[] = {{.gdi_plus = true, .zlib = false},
                                 {.gdi_plus = false, .zlib = true},
                                 {.gdi_plus = false, .zlib = false}};

struct Chunk {
  std::string type;
  Bytes data;
};

// With checksums of 0, which pass.
Bytes PngOf(const std::vector<Chunk>& chunks) {
  Bytes file(png::kSignature.begin(), png::kSignature.end());
  for (const auto& [type, data] : chunks) {
    // PNG numbers are big-endian: a length of 13 is written as 0, 0, 0, 13.
    for (const int shift : {24, 16, 8, 0}) file.push_back(data.size() >> shift);
    for (const char letter : type) file.push_back(letter);
    for (const auto byte : data) file.push_back(byte);
    // The four bytes added are zeros and take the checksum's place.
    file.resize(file.size() + 4);
  }
  return file;
}

Chunk Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t type,
             std::uint8_t interlace = 0) {
  Bytes data;
  for (const auto side : {width, height}) {
    for (const int shift : {24, 16, 8, 0}) data.push_back(side >> shift);
  }
  // The two zeros are the compression and filter methods, which bring the header to its 13 bytes.
  for (const int field : {+depth, +type, 0, 0, +interlace}) data.push_back(field);
  return {"IHDR", data};
}

// `rows` must hold a filter byte ahead of each row: {0, 1, 2} is one unfiltered row of two 8-bit
// samples.
Chunk Data(const Bytes& rows) {
  // Compression can lengthen short input, hence the spare 100 bytes. `size` goes in as the room
  // available and comes back as the length used.
  Bytes packed(rows.size() + 100);
  Zlib::Length size = packed.size();
  FindZlib()->compress(packed.data(), &size, rows.data(), rows.size());
  packed.resize(size);
  return {"IDAT", packed};
}

const Chunk kEnd{"IEND", {}};

TEST(PngDecoder, EveryTypeDepthAndInterlaceMatchesImageMagickByEachRoad) {
  for (const Facilities road : kRoads) {
    SCOPED_TRACE(testing::Message() << "GDI+ " << road.gdi_plus << ", zlib " << road.zlib);
    const ScopedFacilities facilities(road);
    AlphaDib picture;
    ASSERT_EQ(picture.isGDIplusEnabled(), road.gdi_plus);
    ASSERT_EQ(AlphaDib::isZlibEnabled(), road.zlib);
    for (const std::string& name : SampleNames(".png")) {
      ASSERT_TRUE(picture.LoadPicture_File(SamplePath(name))) << name;
      EXPECT_TRUE(MatchesReference(picture, name));
      EXPECT_EQ(picture.ImageType(), eImageFormatUC::img_PNG);
      if (!road.gdi_plus) continue;
      // LoadPicture_File may fall back to our own decoder when GDI+ refuses a file, and the pixels
      // would still match. Asking the session directly shows that GDI+ itself took it.
      EXPECT_TRUE(GdiPlusSession::Share()->LoadPictureGDIplus(Sample(name)))
          << name << " fell back to our own decoder";
    }
  }
}

TEST(PngDecoder, DamagedOrHugeFilesFailByEachRoad) {
  const Chunk gray = Header(2, 1, 8, png::kGray);
  const Chunk row = Data({0, 1, 2});
  Chunk cut_off = Data(Sample("stored.png"));
  // Cut after packing, so the stream stops in the middle. Its header below asks for 50 rows of 51
  // bytes, 2550 in all.
  cut_off.data.resize(100);
  // Each case spoils one thing. 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32 bits, and 8000 *
  // 8000 RGBA pixels would need 256 MB from a three-byte row. A 2 by 2 gray picture needs 2 * 3 =
  // 6 bytes, but the row gives 3.
  const std::pair<const char*, std::vector<Chunk>> cases[] = {
      {"no end", {gray, row, {"tEXt", Bytes(20)}}},
      {"no header", {{"tEXt", Bytes(20)}, row, kEnd}},
      {"second header", {gray, Header(2, 1, 8, png::kIndexed), row, kEnd}},
      {"16-bit palette", {Header(1, 1, 16, png::kIndexed), row, kEnd}},
      {"4-bit RGB", {Header(1, 1, 4, png::kRgb), row, kEnd}},
      {"no width", {Header(0, 1, 8, png::kGray), row, kEnd}},
      {"size overflows", {Header(0x10000, 0x10000, 8, png::kGray), row, kEnd}},
      {"size beyond the data", {Header(8000, 8000, 8, png::kRgbAlpha), row, kEnd}},
      {"ragged palette", {Header(2, 1, 8, png::kIndexed), {"PLTE", Bytes(4)}, row, kEnd}},
      {"unknown filter", {Header(1, 1, 8, png::kGray, 1), Data({7, 1}), kEnd}},
      {"data runs out", {Header(50, 50, 8, png::kGray), cut_off, kEnd}},
      {"data ends early", {Header(2, 2, 8, png::kGray), row, kEnd}},
  };
  for (const Facilities road : kRoads) {
    const ScopedFacilities facilities(road);
    for (const auto& [name, chunks] : cases) EXPECT_FALSE(Loaded(PngOf(chunks))) << name;
  }
}

TEST(PngDecoder, ForgivesWhatItCan) {
  const Chunk indexed = Header(2, 1, 8, png::kIndexed);
  const Chunk red = {"PLTE", {255, 0, 0}};
  // An index without a palette entry gives opaque black. 900 palette bytes are 300 entries, of
  // which index 255 still works; white at alpha 128 is 0x80808080 when premultiplied. Filter 7
  // counts as no filter here, though the interlaced picture in the test above fails with it. The
  // key {1, 5} is 0x0105, and only its low byte 5 is compared with 8-bit samples.
  const struct {
    const char* name;
    std::vector<Chunk> chunks;
    Values expected;
  } cases[] = {
      {"index beyond the palette", {indexed, red, Data({0, 0, 200}), kEnd}, {kRed, kBlack}},
      {"overlong tables",
       {indexed, {"PLTE", Bytes(900, 255)}, {"tRNS", Bytes(700, 128)}, Data({0, 0, 255}), kEnd},
       {0x80808080, 0x80808080}},
      {"key before the header",
       {{"tRNS", {0, 0}}, Header(1, 1, 8, png::kRgb), Data({0, 0, 0, 0}), kEnd},
       {kBlack}},
      {"surplus data", {indexed, red, Data(Bytes(500)), kEnd}, {kRed, kRed}},
      {"unknown filter", {indexed, red, Data({7, 1, 0}), kEnd}, {kBlack, kRed}},
      {"key with high bits set",
       {Header(2, 1, 8, png::kGray), {"tRNS", {1, 5}}, Data({0, 5, 6}), kEnd},
       {0, 0xFF060606}},
  };
  for (const auto& [name, chunks, expected] : cases) {
    EXPECT_EQ(ValuesOf(AlphaDib::FromPng(PngOf(chunks))), expected) << name;
  }
}

TEST(PngDecoder, TestsChecksumsOnlyWithZlib) {
  Bytes file = Sample("type6-8.png");
  // The end chunk takes the last 12 bytes: length, type and checksum, 4 each. The byte 13 from the
  // end is therefore the last one of the checksum before it.
  file[file.size() - 13] ^= 1;  // In the checksum of the last data chunk.
  EXPECT_FALSE(Loaded(file));
  const ScopedFacilities facilities({.gdi_plus = false, .zlib = false});
  EXPECT_TRUE(Loaded(file));
}

// A dynamic block whose literal/length codes are 'a' = 0, end = 10 and length 3 = 11.
Bytes DynamicBlock(const std::string& distance_lengths, const std::string& data) {
  // The code-length codes are 0 = 00, 1 = 01, 2 = 10 and a run of zeros = 11.
  const std::string bits =
      "1 01 10000" + std::string(distance_lengths.size() == 2 ? "00000" : "10000") +
      "0111 000 000 010 010 000 000 000 000 000 000 000 000 000 000 000 010 000 010"
      "11 0110101  01  11 1111111  11 1001000  10 10" +
      distance_lengths + data;
  // Two zero bytes stand where a zlib stream has its header.
  Bytes stream(2);
  // Bits fill each byte from the lowest up, and spaces are not counted. The opening 1 01 10000
  // gives 1 + 4 + 8 = 13 as the first byte after the header.
  for (int count = 0; const char bit : bits) {
    if (bit == ' ') continue;
    if (count % 8 == 0) stream.push_back(0);
    stream.back() |= (bit - '0') << count++ % 8;
  }
  return stream;
}

// In the data, 0 writes an 'a' and 11 starts a match of length 3, whose distance code follows.
// With the single distance code 01, "0 11 0 10" writes one 'a', copies it three times and ends.
// Without a distance code the same match fails. The lengths "10 10" make two 2-bit codes, which
// fill only half the code space, so the block fails even though it has no match.
TEST(Inflate, TakesOneDistanceCodeOrNoneButNoOtherIncompleteSet) {
  const auto inflated = [](const Bytes& stream, std::size_t size) {
    Bytes out(size);
    return Inflate(stream, out) ? std::string(out.begin(), out.end()) : "failed";
  };
  EXPECT_EQ(inflated(DynamicBlock("00", "0 0 10"), 2), "aa");
  EXPECT_EQ(inflated(DynamicBlock("01", "0 11 0 10"), 4), "aaaa");
  EXPECT_EQ(inflated(DynamicBlock("00", "0 11 0 10"), 4), "failed");
  EXPECT_EQ(inflated(DynamicBlock("01", "11 0 10"), 3), "failed") << "a match before the start";
  EXPECT_EQ(inflated(DynamicBlock("10 10", "0 10"), 1), "failed");
  EXPECT_EQ(inflated(DynamicBlock("00", "0 0 10"), 3), "failed") << "the stream ends early";
}

TEST(PngEncoder, ChoosesTheSmallestFormThatKeepsThePicture) {
  // Gives 300 pixels with at least 299 colours, too many for a palette of 256. With `every_level`
  // each channel runs through all 256 levels, and the clear pixel is then expected to cost a full
  // alpha channel instead of a colour key.
  const auto many_colors = [](Pixel last, bool every_level = false) {
    Values values;
    for (unsigned i = 0; i < 299; ++i) {
      values.push_back(every_level ? MakePixel(i % 256, i % 256, i * 255 / 298)
                                   : MakePixel(i % 256, i / 256, 0));
    }
    values.push_back(last);
    return values;
  };
  // A clear pixel can be stored as a key, a colour the picture does not use: beside black, gray
  // level 1, written as {0, 1}. Half-transparent pixels rule a key out. In a palette the entries
  // that are not opaque come first, so four colours need only the two transparency bytes {128, 0}.
  const struct {
    Values values;
    bool alpha;
    png::ColorType type;
    Bytes transparency;
  } cases[] = {
      {{kWhite, kWhite}, false, png::kGray, {}},
      {{kBlack, 0}, true, png::kGray, {0, 1}},
      {{kWhite, 0x80000000}, true, png::kIndexed, {128}},
      {{kRed, 0, kBlue, kHalfRed}, true, png::kIndexed, {128, 0}},
      {many_colors(kWhite), false, png::kRgb, {}},
      {many_colors(0), true, png::kRgb, {0, 1, 0, 1, 0, 1}},
      {many_colors(0, true), true, png::kRgbAlpha, {}},
      {many_colors(kHalfRed), true, png::kRgbAlpha, {}},
  };
  for (const auto& [values, alpha, type, transparency] : cases) {
    std::optional<Bytes> png;
    {
      // The inner scope limits this to the encoding, so that GDI+ is back for the reading below.
      const ScopedFacilities facilities({.gdi_plus = false});
      png = Picture(2, values, alpha).SaveToStream_PNG();
    }
    const auto file = ParsePng(png.value(), FindZlib());
    EXPECT_EQ(file.value().color_type, type);
    EXPECT_EQ(Bytes(file->transparency.begin(), file->transparency.end()), transparency);
    // Reading with the other decoder keeps a mistake shared by our own encoder and decoder from
    // passing unseen.
    const ScopedFacilities read_by_gdi_plus({.zlib = false});
    EXPECT_EQ(ValuesOf(Loaded(*png)), values);
  }
}

TEST(PngEncoder, GdiPlusWritesUprightAndNothingBehindTheEnd) {
  const Values values{kRed, kGreen, 0, kHalfRed};
  const AlphaDib picture = Picture(2, values);
  const Bytes png = picture.SaveToStream_PNG().value();
  // The last 8 bytes are the end chunk's type and checksum, so stray bytes behind them would shift
  // this text.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
  EXPECT_EQ(ValuesOf(AlphaDib::FromPng(png)), values);
  // Saving must leave the source pixels as they were.
  EXPECT_EQ(ValuesOf(picture), values);

  const auto gdi_plus = GdiPlusSession::Share();
  ASSERT_TRUE(gdi_plus->SaveToPNG(picture.View(), L"C:\\画像.png"));
  EXPECT_EQ(win::ReadFileBytes(L"C:\\画像.png").value_or({}), png);
  EXPECT_FALSE(gdi_plus->SaveToPNG(picture.View(), L"C:\\no such folder\\picture.png"));

  // With both switched off there is nothing left to compress with, and saving reports failure.
  const ScopedFacilities facilities({.gdi_plus = false, .zlib = false});
  EXPECT_FALSE(picture.SaveToStream_PNG());
}

}  // namespace
}  // namespace imaging
