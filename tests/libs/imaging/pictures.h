// The sample pictures of make_pictures.py, and short ways to make and read small pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/alpha_dib.h"
#include "imaging/facilities.h"

namespace imaging {

using Values = std::vector<Pixel>;

inline constexpr Pixel kRed = 0xFFFF0000;
inline constexpr Pixel kGreen = 0xFF00FF00;
inline constexpr Pixel kBlue = 0xFF0000FF;
inline constexpr Pixel kWhite = 0xFFFFFFFF;
inline constexpr Pixel kBlack = 0xFF000000;
inline constexpr Pixel kHalfRed = 0x80800000;

std::wstring SamplePath(const std::string& name);
Bytes Sample(const std::string& name);
std::vector<std::string> SampleNames(const std::string& extension);

AlphaDib Loaded(ByteSpan bytes, const LoadOptions& options = {});
// `values` run row by row from the top.
AlphaDib Picture(int width, const Values& values, bool alpha = true);
Values ValuesOf(const AlphaDib& picture);

testing::AssertionResult Near(const Values& actual, const Values& expected, int tolerance);
// Compares with what ImageMagick made of the sample.
testing::AssertionResult MatchesReference(const AlphaDib& picture, const std::string& name,
                                          int tolerance = 0);

}  // namespace imaging
