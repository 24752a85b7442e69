/*
 * Reads the sample pictures from a fixed folder, turns bytes or pixel lists into pictures, and
 * compares the pixels that come back. Pixels are premultiplied throughout, so the references are
 * brought to that form before Near compares them. Some helpers hold expectations of their own and
 * can fail the test that calls them.
 */
#include "pictures.h"

#include <filesystem>

#include "win/file.h"

namespace imaging {

// Widens char by char, so names must be plain ASCII.
std::wstring SamplePath(const std::string& name) {
  return L"C:\\Tests\\pictures\\" + std::wstring(name.begin(), name.end());
}

Bytes Sample(const std::string& name) { return *win::ReadFileBytes(SamplePath(name)); }

std::vector<std::string> SampleNames(const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(SamplePath(""))) {
    if (file.path().extension() == extension) names.push_back(file.path().filename().string());
  }
  // Without this a test that loops over the names would pass on an empty folder.
  EXPECT_FALSE(names.empty());
  return names;
}

AlphaDib Loaded(ByteSpan bytes, const LoadOptions& options) {
  AlphaDib picture;
  const bool loaded = picture.LoadPicture_Stream(bytes, options);
  // The return value and the picture's own state must agree, also after a failure.
  EXPECT_EQ(loaded, static_cast<bool>(picture));
  return picture;
}

AlphaDib Picture(int width, const Values& values, bool alpha) {
  // The height follows from the count: 6 values at width 2 make 3 rows.
  Pixels pixels(width, values.size() / width);
  pixels.data = values;
  pixels.alpha = alpha;
  pixels.format = alpha ? eImageFormatUC::img_BmpPARGB : eImageFormatUC::img_Bitmap;
  return AlphaDib(pixels);
}

Values ValuesOf(const AlphaDib& picture) {
  Values values;
  picture.View().ForEach([&](Pixel pixel) { values.push_back(pixel); });
  return values;
}

testing::AssertionResult Near(const Values& actual, const Values& expected, int tolerance) {
  if (actual.size() != expected.size()) {
    return testing::AssertionFailure() << actual.size() << " pixels, not " << expected.size();
  }
  for (std::size_t i = 0; i < actual.size(); ++i) {
    for (const auto channel : {RedOf, GreenOf, BlueOf, AlphaOf}) {
      // The cast follows the subtraction, so a difference that wrapped below zero becomes negative
      // again before abs.
      if (std::abs(static_cast<int>(channel(actual[i]) - channel(expected[i]))) <= tolerance)
        continue;
      return testing::AssertionFailure()
             << (testing::Message()
                 << "pixel " << i << " is " << std::hex << actual[i] << ", not " << expected[i]);
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult MatchesReference(const AlphaDib& picture, const std::string& name,
                                          int tolerance) {
  const Bytes samples = Sample(name + ".rgba");
  Values expected;
  // Eight bytes make a pixel, two per channel, and the first of each pair is used. Red 255 at
  // alpha 128 becomes 255 * 128 / 255 = 128, which is kHalfRed.
  for (std::size_t i = 0; i < samples.size(); i += 8) {
    const unsigned alpha = samples[i + 6];
    expected.push_back(MakePixel(samples[i] * alpha / 255, samples[i + 2] * alpha / 255,
                                 samples[i + 4] * alpha / 255, alpha));
    if (alpha != 255 && !picture.Alpha())
      return testing::AssertionFailure() << name << " is opaque";
  }
  return Near(ValuesOf(picture), expected, tolerance) << " in " << name;
}

}  // namespace imaging
