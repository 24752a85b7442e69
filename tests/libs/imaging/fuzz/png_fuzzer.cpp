#include "fuzz_target.h"
#include "imaging/codecs/png_decoder.h"

// Without zlib no checksum stands in the fuzzer's way, and our own inflater runs.
void FuzzOne(imaging::ByteSpan bytes) {
  if (const auto pixels = imaging::DecodePng(bytes, nullptr)) RequireSound(*pixels);
}
