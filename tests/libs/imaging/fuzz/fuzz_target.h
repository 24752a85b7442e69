// The entry point that libFuzzer calls. scripts/fuzz builds each *_fuzzer.cpp into a program.
#pragma once

#include <cstdlib>

#include "imaging/pixels.h"

void FuzzOne(imaging::ByteSpan bytes);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzOne({data, size});
  return 0;
}

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// What the rest of the library relies on in a decoded picture.
inline void RequireSound(const imaging::Pixels& pixels) {
  Require(imaging::IsDecodableSize(pixels.width, pixels.height));
  Require(pixels.data.size() == static_cast<std::size_t>(pixels.width) * pixels.height);
  for (const imaging::Pixel pixel : {pixels.data.front(), pixels.data.back()}) {
    Require(imaging::RedOf(pixel) <= imaging::AlphaOf(pixel));
    Require(pixels.alpha || imaging::AlphaOf(pixel) == 255);
  }
}
