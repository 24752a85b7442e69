// Looks over a metafile before the system plays it, which would show whatever part of it is there.
#pragma once

#include "imaging/pixels.h"

namespace imaging {

bool IsEnhancedMetafile(ByteSpan bytes);
// With or without the "placeable" header that gives it a size.
bool IsStandardMetafile(ByteSpan bytes);
bool IsPlaceableMetafile(ByteSpan bytes);

// Whether the records of either kind lie inside the bytes, up to the one that ends the file.
bool IsWholeMetafile(ByteSpan bytes);

}  // namespace imaging
