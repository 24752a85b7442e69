/*
 * Decodes, encodes and draws pictures through the flat GDI+ functions, which Api binds by name.
 * Callers get a GdiPlusSession from Share and keep it while they use its methods, because GDI+
 * objects are valid only between startup and shutdown. Each method wraps pixel memory or a stream
 * in GDI+ objects that end before it returns. Pixels go in and come out premultiplied.
 */
#include "imaging/gdiplus_bridge.h"

#include <objidl.h>
// After objidl.h, which it needs.
#include <gdiplus.h>

#include <cmath>
#include <mutex>

#include "imaging/alpha_channel.h"
#include "imaging/facilities.h"
#include "imaging/modules.h"
#include "imaging/raster.h"
#include "imaging/system_pictures.h"
#include "win/file.h"
#include "win/handle.h"

namespace imaging {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// The flat functions, bound at run time so that a program that needs none never loads GDI+.
struct Api {
  // Members are initialized in the order they are declared, so module and complete must stay above
  // the functions that Bind fills in.
  HMODULE module = LoadLibraryExW(L"gdiplus.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  bool complete = module != nullptr;

  template <class Function>
  Function Bind(const char* name) {
    // After the first missing export every later one is null as well, and complete stays false.
    // Share checks that flag, so no session starts with a partial table.
    const auto function = complete ? FindExport<Function>(module, name) : nullptr;
    complete = function != nullptr;
    return function;
  }

// NOLINTBEGIN(bugprone-macro-parentheses): `name` is the name of a member.
#define BIND(prefix, name) \
  decltype(&prefix##name) name = Bind<decltype(&prefix##name)>(#prefix #name)
  BIND(Gdiplus, Startup);
  BIND(Gdiplus, Shutdown);
  BIND(Gdip, BitmapLockBits);
  BIND(Gdip, BitmapUnlockBits);
  BIND(Gdip, CreateBitmapFromScan0);
  BIND(Gdip, CreateFromHDC);
  BIND(Gdip, CreateImageAttributes);
  BIND(Gdip, DeleteGraphics);
  BIND(Gdip, DisposeImage);
  BIND(Gdip, DisposeImageAttributes);
  BIND(Gdip, DrawImageRectI);
  BIND(Gdip, DrawImageRectRectI);
  BIND(Gdip, GetImageEncoders);
  BIND(Gdip, GetImageEncodersSize);
  BIND(Gdip, GetImageGraphicsContext);
  BIND(Gdip, GetImageHeight);
  BIND(Gdip, GetImagePixelFormat);
  BIND(Gdip, GetImageType);
  BIND(Gdip, GetImageWidth);
  BIND(Gdip, LoadImageFromStream);
  BIND(Gdip, RotateWorldTransform);
  BIND(Gdip, SaveImageToStream);
  BIND(Gdip, SetImageAttributesColorMatrix);
  BIND(Gdip, SetImageAttributesWrapMode);
  BIND(Gdip, SetInterpolationMode);
  BIND(Gdip, SetPixelOffsetMode);
  BIND(Gdip, TranslateWorldTransform);
#undef BIND
  // NOLINTEND(bugprone-macro-parentheses)
};

const Api& Gdip() {
  // Loaded once, on the first call, and never unloaded, so the function pointers stay valid until
  // the process ends.
  static const Api api;
  return api;
}

void DisposeImage(GpImage* image) { Gdip().DisposeImage(image); }
void DeleteGraphics(GpGraphics* graphics) { Gdip().DeleteGraphics(graphics); }
void DisposeAttributes(GpImageAttributes* attributes) { Gdip().DisposeImageAttributes(attributes); }

using UniqueImage = win::Unique<GpImage*, DisposeImage>;
using UniqueGraphics = win::Unique<GpGraphics*, DeleteGraphics>;
using UniqueAttributes = win::Unique<GpImageAttributes*, DisposeAttributes>;

// A bitmap that lies over the pixels; nothing is copied.
UniqueImage Wrap(ConstPixelView pixels, PixelFormat format = PixelFormat32bppPARGB) {
  // The pixels must outlive the returned image. GDI+ takes a pointer to writable memory, hence the
  // const_cast, and a stride in bytes where the view counts pixels: 100 pixels make 400.
  GpBitmap* bitmap = nullptr;
  Gdip().CreateBitmapFromScan0(
      pixels.width, pixels.height, static_cast<INT>(pixels.stride * std::ptrdiff_t{sizeof(Pixel)}),
      format, reinterpret_cast<BYTE*>(const_cast<Pixel*>(pixels.top)), &bitmap);
  return UniqueImage(bitmap);
}

// Takes straight alpha and premultiplies here, so that every road rounds alike.
bool ReadBitmap(GpImage* image, Pixels& pixels) {
  // With ImageLockModeUserInputBuf, GDI+ converts straight into the caller's buffer, which must
  // already have the size of the image. Unlocking has nothing to write back after a read.
  auto* const bitmap = static_cast<GpBitmap*>(image);
  const GpRect whole(0, 0, pixels.width, pixels.height);
  BitmapData data{.Width = static_cast<UINT>(pixels.width),
                  .Height = static_cast<UINT>(pixels.height),
                  .Stride = static_cast<INT>(pixels.width * sizeof(Pixel)),
                  .PixelFormat = PixelFormat32bppARGB,
                  .Scan0 = pixels.data.data()};
  if (Gdip().BitmapLockBits(bitmap, &whole, ImageLockModeRead | ImageLockModeUserInputBuf,
                            PixelFormat32bppARGB, &data) != Ok) {
    return false;
  }
  Gdip().BitmapUnlockBits(bitmap, &data);
  Premultiply(pixels.View());
  return true;
}

bool PlayMetafile(GpImage* image, Pixels& pixels) {
  // Whatever is drawn lands in the caller's pixels, premultiplied already by the target's format.
  // The graphics object is declared after the target so that it ends first.
  const UniqueImage target = Wrap(pixels.View());
  UniqueGraphics graphics;
  return target && Gdip().GetImageGraphicsContext(target.get(), graphics.put()) == Ok &&
         Gdip().DrawImageRectI(graphics.get(), image, 0, 0, pixels.width, pixels.height) == Ok;
}

std::optional<CLSID> FindEncoderClsid(const wchar_t* mime_type) {
  // The size is in bytes and covers records and texts together, so the vector is rounded up to
  // whole records; only the first `count` of them are real. The class id is copied out before the
  // block is freed.
  UINT count = 0, size = 0;
  if (Gdip().GetImageEncodersSize(&count, &size) != Ok) return {};
  // The records' texts lie behind them in the same block.
  std::vector<ImageCodecInfo> encoders(size / sizeof(ImageCodecInfo) + 1);
  if (Gdip().GetImageEncoders(count, size, encoders.data()) != Ok) return {};
  for (const ImageCodecInfo& encoder : std::span(encoders).first(count)) {
    if (lstrcmpiW(encoder.MimeType, mime_type) == 0) return encoder.Clsid;
  }
  return {};
}

// All that was written so far; the memory block behind the stream may be longer.
std::optional<Bytes> StreamToArray(IStream& stream) {
  STATSTG status;
  // Read takes a 32-bit length, so a stream of 4 GiB or more is refused.
  if (FAILED(stream.Stat(&status, STATFLAG_NONAME)) || status.cbSize.HighPart != 0) return {};
  Bytes bytes(status.cbSize.LowPart);
  ULONG read = 0;
  // Writing leaves the position at the end, so it is set back to the start first. A short read
  // counts as a failure.
  if (FAILED(stream.Seek({}, STREAM_SEEK_SET, nullptr)) ||
      FAILED(stream.Read(bytes.data(), status.cbSize.LowPart, &read)) || read != bytes.size()) {
    return {};
  }
  return bytes;
}

// Rows are inputs, columns are outputs, and row 4 is added as a constant. For gray, each output
// column gets the same three weights, which makes red, green and blue equal. A light of 20 adds
// 0.2 to each color, and an opacity of 50 halves the alpha.
ColorMatrix ColorMatrixOf(const DrawJob& job) {
  const GreyWeights gray = WeightsOf(job.gray_scale);
  const float weights[] = {gray.red, gray.green, gray.blue};
  ColorMatrix matrix{};
  for (int out = 0; out < 3; ++out) {
    for (int in = 0; in < 3; ++in) {
      matrix.m[in][out] = job.gray_scale != GrayScale::kNone ? weights[in] : in == out ? 1 : 0;
    }
    matrix.m[4][out] = job.light / 100;
  }
  matrix.m[3][3] = job.opacity / 100.0f;
  matrix.m[4][4] = 1;
  return matrix;
}

// Null means failure. Attributes without a matrix are a valid result for a drawing that keeps its
// colors and full opacity.
UniqueAttributes AttributesOf(const DrawJob& job) {
  UniqueAttributes attributes;
  if (Gdip().CreateImageAttributes(attributes.put()) != Ok) return {};
  // Otherwise the edges of a stretched picture fade into the nothing around it.
  if (job.Scales() && job.angle == 0) {
    Gdip().SetImageAttributesWrapMode(attributes.get(), WrapModeTileFlipXY, 0, FALSE);
  }
  if (!job.Recolors() && job.opacity == 100) return attributes;
  ColorMatrix matrix = ColorMatrixOf(job);
  if (Gdip().SetImageAttributesColorMatrix(attributes.get(), ColorAdjustTypeBitmap, TRUE, &matrix,
                                           nullptr, ColorMatrixFlagsDefault) != Ok) {
    return {};
  }
  return attributes;
}

}  // namespace

// The weak pointer finds a running session without keeping it alive, and the lock stops two
// threads from both starting one. After the last holder lets go, or after a failed start, the next
// call tries again.
std::shared_ptr<const GdiPlusSession> GdiPlusSession::Share() {
  if (!AllowedFacilities().gdi_plus || !Gdip().complete) return nullptr;
  static std::mutex mutex;
  static std::weak_ptr<const GdiPlusSession> running;
  const std::lock_guard lock(mutex);
  auto session = running.lock();
  ULONG_PTR token = 0;
  if (GdiplusStartupInput input; !session && Gdip().Startup(&token, &input, nullptr) == Ok) {
    session.reset(new GdiPlusSession(token));
    running = session;
  }
  return session;
}

// Every GDI+ object has to be gone by now, so none may be stored beyond the method that made it.
GdiPlusSession::~GdiPlusSession() { Gdip().Shutdown(token_); }

std::optional<Pixels> GdiPlusSession::LoadPictureGDIplus(ByteSpan bytes) const {
  // GDI+ may go on reading from the stream while the image lives, so the stream is declared first
  // and released last.
  const auto stream = ArrayToStream(bytes);
  UniqueImage image;
  UINT width = 0, height = 0;
  ImageType type = ImageTypeUnknown;
  if (!stream || Gdip().LoadImageFromStream(stream.get(), image.put()) != Ok ||
      Gdip().GetImageWidth(image.get(), &width) != Ok ||
      Gdip().GetImageHeight(image.get(), &height) != Ok ||
      Gdip().GetImageType(image.get(), &type) != Ok || !IsDecodableSize(width, height)) {
    return {};
  }
  // The size has been checked above, before this allocation, so a header that claims a huge
  // picture costs no memory here.
  Pixels pixels(width, height);
  if (!(type == ImageTypeBitmap ? ReadBitmap : PlayMetafile)(image.get(), pixels)) return {};

  PixelFormat format = 0;
  Gdip().GetImagePixelFormat(image.get(), &format);
  // A picture in another format, such as one with a palette, can still hold clear pixels, so those
  // are searched for. If the format cannot be read it stays 0 and the pixels decide.
  pixels.alpha = format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB ||
                 !AllOpaque(pixels.View());
  pixels.format = eImageFormatUC::img_PNG;
  return pixels;
}

std::optional<Bytes> GdiPlusSession::SaveToPNG(ConstPixelView pixels) const {
  const auto encoder = FindEncoderClsid(L"image/png");
  const UniqueImage image = Wrap(pixels);
  // Starts empty and grows as the encoder writes.
  const auto stream = ArrayToStream({});
  if (!encoder || !image || !stream ||
      Gdip().SaveImageToStream(image.get(), stream.get(), &*encoder, nullptr) != Ok) {
    return {};
  }
  return StreamToArray(*stream.get());
}

bool GdiPlusSession::SaveToPNG(ConstPixelView pixels, std::wstring_view path) const {
  // The encoding is complete in memory before the file is touched.
  const auto png = SaveToPNG(pixels);
  return png && win::RewriteFile(path, *png);
}

// Draws the planned part of the picture and returns false when GDI+ refuses. It relies on a
// destination with positive sizes, as PlanDrawing makes them, because it divides by them.
bool GdiPlusSession::RenderWithGDIplus(ConstPixelView picture, HDC dc, const DrawJob& job,
                                       bool high_quality) const {
  // GDI+ would flip the picture's own pixels, so it gets a mirrored copy.
  ConstPixelView source = PartOf(picture, job.source);
  // Declared before the image that will lie over it, so that it is released after it.
  Pixels copy;
  if (job.mirroring) {
    copy = CopyMirrored(source, job.mirroring);
    source = copy.View();
  }
  // Not every GDI+ averages the pixels that it skips, which leaves a much smaller picture jagged.
  const int factor =
      std::min(source.width / job.destination.width, source.height / job.destination.height);
  // A source of 1000 by 600 for a target of 300 by 200 gives factor 3 and is first shrunk to 333
  // by 200; GDI+ then does the small remaining step. The view must be taken again, since the
  // assignment replaces the memory it may point to.
  if (high_quality && factor > 1) {
    copy = Shrink(source, source.width / factor, source.height / factor);
    source = copy.View();
  }
  const UniqueImage image = Wrap(source);
  const UniqueAttributes attributes = AttributesOf(job);
  UniqueGraphics graphics;
  if (!image || !attributes || Gdip().CreateFromHDC(dc, graphics.put()) != Ok) return false;

  const bool smooth = high_quality && (job.Scales() || job.angle != 0);
  Gdip().SetInterpolationMode(graphics.get(), smooth ? InterpolationModeHighQualityBicubic
                                                     : InterpolationModeNearestNeighbor);
  // Without this, sample points sit on pixel corners and a stretched picture appears shifted by
  // half a source pixel.
  Gdip().SetPixelOffsetMode(graphics.get(), PixelOffsetModeHalf);
  Box to = job.destination;
  if (job.angle != 0) {
    // The box is moved so that its center lies on the origin, turned there, and then carried back.
    // A box at 10, 20 of 100 by 40 has its center at 60, 40 and is drawn at -50, -20. Prepend and
    // append fix the order: turn first, move second.
    const int center_x = to.x + to.width / 2;
    const int center_y = to.y + to.height / 2;
    Gdip().RotateWorldTransform(graphics.get(), job.angle, MatrixOrderPrepend);
    Gdip().TranslateWorldTransform(graphics.get(), center_x, center_y, MatrixOrderAppend);
    to = to.Moved(-center_x, -center_y);
  }
  // The source starts at 0, 0 because the view was already cut to the job's part.
  return Gdip().DrawImageRectRectI(graphics.get(), image.get(), to.x, to.y, to.width, to.height, 0,
                                   0, source.width, source.height, UnitPixel, attributes.get(),
                                   nullptr, nullptr) == Ok;
}

}  // namespace imaging
