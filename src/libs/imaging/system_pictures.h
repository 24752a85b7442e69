// Pixels out of the system's own kinds of picture: GDI handles and OLE picture objects.
#pragma once

#include <windows.h>

#include <optional>

#include "imaging/pixels.h"
#include "win/com.h"

struct IPicture;

namespace imaging {

// A 32-bit bitmap has its alpha channel examined; any other is opaque.
[[nodiscard]] std::optional<Pixels> PixelsOfBitmap(HBITMAP bitmap);
[[nodiscard]] std::optional<Pixels> PixelsOfIcon(HICON icon_or_cursor);
// What a metafile leaves unpainted is clear. Both take the handle over.
[[nodiscard]] std::optional<Pixels> PixelsOfMetafile(HMETAFILE metafile);
[[nodiscard]] std::optional<Pixels> PixelsOfMetafile(HENHMETAFILE metafile);
[[nodiscard]] std::optional<Pixels> PixelsOfPicture(IPicture& picture);
// Through OLE's picture loader, which trusts its input: check the bytes first.
[[nodiscard]] std::optional<Pixels> DecodeWithOle(ByteSpan bytes);

bool ClipboardOffersPicture();
[[nodiscard]] std::optional<Pixels> PixelsOfClipboard();

// A stream over a copy of the bytes, at its start.
win::ComPtr<IStream> ArrayToStream(ByteSpan bytes);

// The header of a bottom-up bitmap, or, with a negative height, of a top-down one.
BITMAPINFO DibInfo(int width, int height, int bit_count = 32);

}  // namespace imaging
