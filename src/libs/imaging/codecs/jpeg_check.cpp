/*
 * Walks the segments from the start marker to the first scan, refuses a frame too large to decode,
 * and then searches all that follows for the end marker.
 */
#include "imaging/codecs/jpeg_check.h"

#include <algorithm>

#include "imaging/codecs/byte_order.h"

namespace imaging {
namespace {

constexpr int kMarker = 0xFF;
constexpr int kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage[] = {kMarker, 0xD9};

bool IsStartOfFrame(int code) {
  // The three codes left out lie in the range but head no frame.
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

}  // namespace

bool IsJpeg(ByteSpan bytes) { return HasText(bytes, 0, "\xFF\xD8"); }

bool IsWholeJpeg(ByteSpan bytes) {
  if (!IsJpeg(bytes)) return false;
  std::int64_t at = 2;
  while (const auto segment = Slice(bytes, at, 9)) {
    const int code = (*segment)[1];
    if ((*segment)[0] != kMarker || code == kMarker) {
      ++at;  // Padding.
      continue;
    }
    if (code == kStartOfScan) {
      return std::search(bytes.begin() + at, bytes.end(), std::begin(kEndOfImage),
                         std::end(kEndOfImage)) != bytes.end();
    }
    if (IsStartOfFrame(code) && !IsDecodableSize(Big16(*segment, 7), Big16(*segment, 5))) break;
    // The length counts itself but not the marker: 16 stored means 18 bytes on.
    at += 2 + Big16(*segment, 2);
  }
  return false;
}

}  // namespace imaging
