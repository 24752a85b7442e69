// Looks over a JPEG file before the system decodes it, which would fill in whatever is missing.
#pragma once

#include "imaging/pixels.h"

namespace imaging {

bool IsJpeg(ByteSpan bytes);

// Whether the picture is not too large and the file reaches its end marker.
bool IsWholeJpeg(ByteSpan bytes);

}  // namespace imaging
