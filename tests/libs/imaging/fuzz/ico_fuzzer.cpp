/*
 * Picks an icon for several wanted sizes and decodes it by the road its entry calls for.
 */
#include "fuzz_target.h"
#include "imaging/codecs/icon_decoder.h"
#include "imaging/codecs/png_decoder.h"

void FuzzOne(imaging::ByteSpan bytes) {
  const auto directory = imaging::ReadIconDirectory(bytes);
  if (!directory) return;
  for (const int side : {0, 16, 300}) {
    const auto index = imaging::BestIconIndex(*directory, side, side, 32);
    if (!index) return;
    const imaging::IconEntry& entry = directory->entries[*index];
    // The check reaches only pictures that decoded; a refusal is a valid answer.
    const auto pixels = entry.png ? imaging::DecodePng(entry.data, nullptr)
                                  : imaging::DecodeIconBitmap(entry, directory->cursor);
    if (pixels) RequireSound(*pixels);
  }
}
