/*
 * Tells the two kinds of metafile apart by their headers, then steps from record to record by the
 * stored sizes. IsWholeMetafile tries the enhanced kind first and walks only the kind it found.
 * Running out of bytes, or meeting a size below the least a record can have, before the end record
 * makes the file incomplete.
 */
#include "imaging/codecs/metafile_check.h"

#include "imaging/codecs/byte_order.h"

namespace imaging {
namespace {

constexpr int kEnhancedSignatureOffset = 40;
constexpr int kEnhancedRecordSize = 8;  // The least: its type, then its size in bytes.
constexpr std::uint32_t kEnhancedHeaderType = 1;
constexpr std::uint32_t kEnhancedEndType = 14;

constexpr int kPlaceableHeaderSize = 22;
constexpr int kStandardHeaderSize = 18;
constexpr int kStandardRecordSize = 6;  // The least: its size in words, then its function.
constexpr int kStandardEndFunction = 0;

bool ReachesEnhancedEnd(ByteSpan bytes) {
  std::int64_t at = 0;
  while (const auto record = Slice(bytes, at, kEnhancedRecordSize)) {
    const std::int64_t size = Little32(*record, 4);
    // A size of 0 would keep the loop on the same record for ever. The end record too must lie
    // wholly inside the bytes.
    if (size < kEnhancedRecordSize || !Slice(bytes, at, size)) break;
    if (Little32(*record, 0) == kEnhancedEndType) return true;
    at += size;
  }
  return false;
}

bool ReachesStandardEnd(ByteSpan bytes) {
  std::int64_t at = kStandardHeaderSize + (IsPlaceableMetafile(bytes) ? kPlaceableHeaderSize : 0);
  while (const auto record = Slice(bytes, at, kStandardRecordSize)) {
    if (Little16(*record, 4) == kStandardEndFunction) return true;
    // Sizes count 16-bit words, so 3 is the least; 64 bits keep the doubling from wrapping.
    const std::int64_t size = 2 * std::int64_t{Little32(*record, 0)};
    if (size < kStandardRecordSize) break;
    at += size;
  }
  return false;
}

}  // namespace

bool IsEnhancedMetafile(ByteSpan bytes) {
  return HasText(bytes, kEnhancedSignatureOffset, " EMF") &&
         Little32(bytes, 0) == kEnhancedHeaderType;
}

bool IsStandardMetafile(ByteSpan bytes) {
  if (bytes.size() < kStandardHeaderSize) return false;
  const int type = Little16(bytes, 0);  // In memory or on disk.
  // The header states its own size in words: 9 for 18 bytes.
  return IsPlaceableMetafile(bytes) ||
         ((type == 1 || type == 2) && 2 * Little16(bytes, 2) == kStandardHeaderSize);
}

bool IsPlaceableMetafile(ByteSpan bytes) { return HasText(bytes, 0, "\xD7\xCD\xC6\x9A"); }

bool IsWholeMetafile(ByteSpan bytes) {
  if (IsEnhancedMetafile(bytes)) return ReachesEnhancedEnd(bytes);
  return IsStandardMetafile(bytes) && ReachesStandardEnd(bytes);
}

}  // namespace imaging
