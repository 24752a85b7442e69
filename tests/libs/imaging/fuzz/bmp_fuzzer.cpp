#include "fuzz_target.h"
#include "imaging/codecs/bitmap_file.h"
#include "imaging/codecs/jpeg_check.h"

// With the check that guards the other format that goes to the system's loader.
void FuzzOne(imaging::ByteSpan bytes) {
  imaging::IsWholeJpeg(bytes);
  const auto file = imaging::ParseBitmap(bytes);
  if (file && file->plain) RequireSound(imaging::DecodeBitmap(*file));
}
