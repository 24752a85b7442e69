#include "imaging/system_pictures.h"

#include <olectl.h>

#include <algorithm>
#include <cmath>

#include "imaging/alpha_channel.h"
#include "imaging/alpha_dib.h"
#include "imaging/raster.h"

namespace imaging {
namespace {

using enum eImageFormatUC;

constexpr double kHimetricPerInch = 2540;
constexpr Pixel kWhite = 0xFFFFFFFF;
// A standard metafile has no size of its own; it gets an inch.
constexpr SIZE kDefaultMetafileExtent{2540, 2540};

win::UniqueDC ScreenCompatibleDC() { return win::UniqueDC(CreateCompatibleDC(nullptr)); }

int HimetricToPixels(long length, int pixels_per_inch_index) {
  const int pixels_per_inch = GetDeviceCaps(ScreenCompatibleDC().get(), pixels_per_inch_index);
  return std::lrint(length / kHimetricPerInch * pixels_per_inch);
}

// The fourth byte is left as the bitmap has it; 0 if it has none.
std::optional<Pixels> ReadBits(HBITMAP bitmap) {
  BITMAP facts;
  if (!GetObjectW(bitmap, sizeof facts, &facts)) return {};
  const int height = std::abs(facts.bmHeight);
  if (!IsDecodableSize(facts.bmWidth, height)) return {};
  Pixels pixels(facts.bmWidth, height);
  BITMAPINFO info = DibInfo(pixels.width, -height);
  if (!GetDIBits(ScreenCompatibleDC().get(), bitmap, 0, height, pixels.data.data(), &info,
                 DIB_RGB_COLORS)) {
    return {};
  }
  if (facts.bmBitsPixel != 32) pixels.View().ForEach([](Pixel& pixel) { pixel &= ~kOpaque; });
  return pixels;
}

// White in `mask` is clear. Returns whether there was any.
bool ApplyMask(ConstPixelView mask, Pixels& pixels) {
  bool any_clear = false;
  for (int y = 0; y < pixels.height; ++y) {
    for (const Pixel* bit = mask.Row(y).data(); Pixel & pixel : pixels.View().Row(y)) {
      const bool clear = (*bit++ & ~kOpaque) != 0;
      pixel = clear ? 0 : pixel | kOpaque;
      any_clear |= clear;
    }
  }
  return any_clear;
}

// `play` draws a metafile of that extent into a rectangle of a device context.
template <class Play>
std::optional<Pixels> PlayMetafile(SIZE extent, eImageFormatUC format, Play play) {
  const RECT bounds{0, 0, HimetricToPixels(extent.cx, LOGPIXELSX),
                    HimetricToPixels(extent.cy, LOGPIXELSY)};
  AlphaDib canvas;
  if (!IsDecodableSize(bounds.right, bounds.bottom) ||
      !canvas.InitializeDIB(bounds.right, bounds.bottom)) {
    return {};
  }
  // GDI zeroes the alpha byte of whatever it paints, which tells it from the background.
  canvas.View().ForEach([](Pixel& pixel) { pixel = kWhite; });
  if (!play(AlphaDib::ScopedDC(canvas).get(), bounds)) return {};

  Pixels pixels(bounds.right, bounds.bottom);
  CopyPixels(canvas.View(), pixels.View());
  for (Pixel& pixel : pixels.data) pixel = AlphaOf(pixel) == 255 ? 0 : pixel | kOpaque;
  pixels.alpha = !AllOpaque(pixels.View());
  pixels.format = format;
  return pixels;
}

std::optional<Pixels> PlayPicture(IPicture& picture, eImageFormatUC format) {
  SIZE extent{};
  picture.get_Width(&extent.cx);
  picture.get_Height(&extent.cy);
  return PlayMetafile(extent, format, [&](HDC dc, const RECT& to) {
    return SUCCEEDED(picture.Render(dc, 0, 0, to.right, to.bottom, 0, extent.cy, extent.cx,
                                    -extent.cy, nullptr));
  });
}

}  // namespace

std::optional<Pixels> PixelsOfBitmap(HBITMAP bitmap) {
  auto pixels = ReadBits(bitmap);
  if (pixels) SettleAlpha(*pixels);
  return pixels;
}

std::optional<Pixels> PixelsOfIcon(HICON icon_or_cursor) {
  ICONINFO info;
  if (!icon_or_cursor || !GetIconInfo(icon_or_cursor, &info)) return {};
  const win::UniqueBitmap color_bitmap(info.hbmColor), mask_bitmap(info.hbmMask);

  auto pixels = color_bitmap ? ReadBits(color_bitmap.get()) : std::nullopt;
  if (pixels && AnyAlphaSet(pixels->View())) {
    SettleAlpha(*pixels);
    pixels->alpha = true;
    pixels->format = info.fIcon ? img_IconARGB : img_CursorARGB;
    return pixels;
  }
  const auto mask = ReadBits(mask_bitmap.get());
  if (!mask) return {};
  // A black-and-white icon has its picture in the lower half of its mask.
  if (const int half = mask->height / 2; !color_bitmap && half > 0) {
    pixels = CopyMirrored(mask->View().Part(0, half, mask->width, half), {});
  }
  if (!pixels || mask->width < pixels->width || mask->height < pixels->height) return {};
  pixels->alpha = ApplyMask(mask->View(), *pixels);
  pixels->format = info.fIcon ? img_Icon : img_Cursor;
  return pixels;
}

std::optional<Pixels> PixelsOfMetafile(HMETAFILE metafile) {
  const win::Unique<HMETAFILE, DeleteMetaFile> owner(metafile);
  return PlayMetafile(kDefaultMetafileExtent, img_WMF, [&](HDC dc, const RECT& to) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, to.right, to.bottom, nullptr);
    SetViewportExtEx(dc, to.right, to.bottom, nullptr);
    return PlayMetaFile(dc, metafile);
  });
}

std::optional<Pixels> PixelsOfMetafile(HENHMETAFILE metafile) {
  const win::Unique<HENHMETAFILE, DeleteEnhMetaFile> owner(metafile);
  ENHMETAHEADER header;
  if (!metafile || !GetEnhMetaFileHeader(metafile, sizeof header, &header)) return {};
  const RECTL& frame = header.rclFrame;
  const SIZE extent{static_cast<LONG>(std::int64_t{frame.right} - frame.left),
                    static_cast<LONG>(std::int64_t{frame.bottom} - frame.top)};
  return PlayMetafile(extent, img_EMF,
                      [&](HDC dc, const RECT& to) { return PlayEnhMetaFile(dc, metafile, &to); });
}

std::optional<Pixels> PixelsOfPicture(IPicture& picture) {
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE short_handle = 0;
  picture.get_Type(&type);
  picture.get_Handle(&short_handle);
  const HANDLE handle = LongToHandle(static_cast<LONG>(short_handle));
  switch (type) {
    case PICTYPE_BITMAP:
      return PixelsOfBitmap(static_cast<HBITMAP>(handle));
    case PICTYPE_ICON:
      return PixelsOfIcon(static_cast<HICON>(handle));
    case PICTYPE_METAFILE:
      return PlayPicture(picture, img_WMF);
    case PICTYPE_ENHMETAFILE:
      return PlayPicture(picture, img_EMF);
    default:
      return {};
  }
}

std::optional<Pixels> DecodeWithOle(ByteSpan bytes) {
  const win::ComScope com;
  const auto stream = ArrayToStream(bytes);
  win::ComPtr<IPicture> picture;
  if (!stream || FAILED(OleLoadPicture(stream.get(), static_cast<LONG>(bytes.size()), FALSE,
                                       IID_IPicture, picture.put_void()))) {
    return {};
  }
  SHORT type = PICTYPE_NONE;
  picture->get_Type(&type);
  if (type != PICTYPE_BITMAP) return PixelsOfPicture(*picture.get());

  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  auto pixels = ReadBits(static_cast<HBITMAP>(LongToHandle(static_cast<LONG>(handle))));
  if (!pixels) return {};
  MakeOpaque(pixels->View());
  pixels->alpha = false;
  pixels->format = img_Bitmap;
  return pixels;
}

// The system turns a device-independent bitmap into the first, and a metafile into the second.
bool ClipboardOffersPicture() {
  return IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_ENHMETAFILE);
}

std::optional<Pixels> PixelsOfClipboard() {
  if (!OpenClipboard(nullptr)) return {};
  const win::ScopeExit close(CloseClipboard);
  if (const HANDLE bitmap = GetClipboardData(CF_BITMAP)) {
    return PixelsOfBitmap(static_cast<HBITMAP>(bitmap));
  }
  const auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
  return metafile ? PixelsOfMetafile(CopyEnhMetaFileW(metafile, nullptr)) : std::nullopt;
}

win::ComPtr<IStream> ArrayToStream(ByteSpan bytes) {
  win::ComPtr<IStream> stream;
  if (bytes.size() > INT32_MAX || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()))) {
    return {};
  }
  if (bytes.empty()) return stream;
  if (FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)) ||
      FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) {
    return {};
  }
  return stream;
}

BITMAPINFO DibInfo(int width, int height, int bit_count) {
  return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = width,
                        .biHeight = height,
                        .biPlanes = 1,
                        .biBitCount = static_cast<WORD>(bit_count),
                        .biCompression = BI_RGB}};
}

}  // namespace imaging
