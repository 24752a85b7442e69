/*
 * Turns encoded bytes, files, resources, clipboard contents and system handles into this picture's
 * pixels. Files and raw resources come down to a span of bytes for `LoadPicture_Stream`, where a
 * `Decoder` chooses who reads it; system objects are converted by the PixelsOf functions. Both
 * roads meet in `LoadFrom`, which gets the new pixels first, then drops the old bitmap, then
 * assigns. A load refused before `LoadFrom` thus leaves the old picture in place, while one that
 * fails inside it does not.
 */
#include "imaging/alpha_dib.h"
#include "imaging/codecs/bitmap_file.h"
#include "imaging/codecs/byte_order.h"
#include "imaging/codecs/gif_decoder.h"
#include "imaging/codecs/icon_decoder.h"
#include "imaging/codecs/jpeg_check.h"
#include "imaging/codecs/metafile_check.h"
#include "imaging/codecs/png_decoder.h"
#include "imaging/gdiplus_bridge.h"
#include "imaging/modules.h"
#include "imaging/out_of_memory.h"
#include "imaging/system_pictures.h"
#include "win/file.h"
#include "win/module.h"

namespace imaging {
namespace {

// `LoadPicture_Stream` refuses anything shorter before it touches the old picture: 56 bytes fail
// at once, 57 go to the decoder.
constexpr std::size_t kSmallestSource = 57;
// The shift is done in `int`, which holds 1 << 30 (1,073,741,824) but not the next doubling, so a
// larger limit needs a wider left operand.
constexpr std::uint64_t kLargestFile = 1 << 30;
// Up to here, setting up a decoder of GDI+ takes longer than decoding.
constexpr int kSmallPicturePixels = 1024 * 1024;

// Gives nothing when the file can't be opened or measured, is too large, or yields fewer bytes
// than its size. The size is checked before the buffer is allocated; that allocation may still
// throw, which `LoadPicture_File` catches.
std::optional<Bytes> ReadPictureFile(const std::wstring& path) {
  auto file = win::File::Open(path);
  if (!file) return {};
  const auto size = file->Size();
  if (!size || *size > kLargestFile) return {};
  Bytes bytes(*size);
  if (file->Read(bytes).value_or(0) != bytes.size()) return {};
  return bytes;
}

}  // namespace

// Picks the decoder by the first bytes. What one of our decoders finds damaged is not offered to
// the system's, which would read beyond the bytes or show half a picture.
class AlphaDib::Decoder {
 public:
  // Keeps a reference to `picture`, which must outlive the decoder and is asked only about GDI+.
  Decoder(const AlphaDib& picture, const LoadOptions& options)
      : picture_(picture), options_(options) {}

  // The first test that matches decides, so a new format must be placed where no earlier test
  // claims its bytes. A cut-off JPEG, for one, stops at its own line with nothing and never gets
  // to `LastResort`.
  std::optional<Pixels> Decode(ByteSpan bytes) {
    if (IsPng(bytes)) return Png(bytes);
    if (IsGif(bytes)) return DecodeGif(bytes);
    if (IsIcon(bytes)) return Icon(bytes);
    if (IsBitmap(bytes)) {
      const auto file = ParseBitmap(bytes);
      if (!file) return {};
      return file->plain ? DecodeBitmap(*file) : BySystem(bytes);
    }
    if (IsJpeg(bytes)) return IsWholeJpeg(bytes) ? BySystem(bytes) : std::nullopt;
    if (IsEnhancedMetafile(bytes) || IsStandardMetafile(bytes)) return Metafile(bytes);
    return LastResort(bytes);
  }

  // Tells something only after `Decode`. It is never reset, so a decoder serves one picture.
  bool TookLastResort() const { return took_last_resort_; }

 private:
  // Prefers GDI+ for large pictures and falls back to our own decoder when there is no session or
  // it fails. Without zlib no picture counts as small, so GDI+ is then tried first at every size.
  // With zlib, 1024 x 1024 pixels are still small and 1025 x 1024 are not.
  std::optional<Pixels> Png(ByteSpan bytes) const {
    const Zlib* zlib = FindZlib();
    const auto file = ParsePng(bytes, zlib);
    if (!file) return {};
    // The pixels are the same either way, and programs load dozens of small pictures as they start.
    const bool is_small = zlib && file->width * file->height <= kSmallPicturePixels;
    if (const GdiPlusSession* gdi_plus = is_small ? nullptr : picture_.GdiPlus()) {
      if (auto pixels = gdi_plus->LoadPictureGDIplus(bytes)) return pixels;
    }
    return DecodePng(*file, zlib);
  }

  std::optional<Pixels> Icon(ByteSpan bytes) const {
    const auto directory = ReadIconDirectory(bytes);
    if (!directory) return {};
    const int depth = options_.icon_bit_depth;
    // A negative depth or one above 32 asks for 32: -1 and 48 both become 32, while 8 stays 8.
    const auto index = BestIconIndex(*directory, options_.icon_width, options_.icon_height,
                                     depth < 0 || depth > 32 ? 32 : depth);
    if (!index) return {};
    const IconEntry& entry = directory->entries[*index];
    if (!entry.png) return DecodeIconBitmap(entry, directory->cursor);
    auto pixels = Png(entry.data);
    // `Png` knows nothing of the icon around the data. Without this mark `SourceIconSizes` would
    // not take the picture for an icon.
    if (pixels) pixels->format = eImageFormatUC::img_PNGicon;
    return pixels;
  }

  std::optional<Pixels> Metafile(ByteSpan bytes) {
    if (!IsWholeMetafile(bytes)) return {};
    if (IsEnhancedMetafile(bytes)) {
      return PixelsOfMetafile(SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
    }
    // Placeable metafiles are offered to OLE first; other standard ones go straight to GDI+.
    return IsPlaceableMetafile(bytes) ? BySystem(bytes) : LastResort(bytes);
  }

  std::optional<Pixels> BySystem(ByteSpan bytes) {
    if (auto pixels = DecodeWithOle(bytes)) return pixels;
    return LastResort(bytes);
  }

  // The flag is set before anything is tried, so it records the attempt and not its success.
  // `isGDIplusEnabled` has to be asked before the session is dereferenced.
  std::optional<Pixels> LastResort(ByteSpan bytes) {
    took_last_resort_ = true;
    if (!picture_.isGDIplusEnabled()) return {};
    return picture_.GdiPlus()->LoadPictureGDIplus(bytes);
  }

  const AlphaDib& picture_;
  LoadOptions options_;
  bool took_last_resort_ = false;
};

// `source` returns optional pixels and is called once. When it gives nothing or memory runs out,
// the old picture is destroyed all the same and the result is false.
template <class Source>
bool AlphaDib::LoadFrom(Source source) {
  // The source may be this picture's own bitmap, so that goes only afterwards.
  const std::optional<Pixels> pixels = UnlessOutOfMemory(source);
  DestroyDIB();
  return pixels && Assign(*pixels);
}

// Failure shows only as an empty picture. GDI+ is not asked, and the source bytes are not kept.
AlphaDib AlphaDib::FromPng(ByteSpan bytes) {
  AlphaDib picture;
  picture.LoadFrom([&] { return DecodePng(bytes, FindZlib()); });
  return picture;
}

// Bytes are kept only with `save_format` and only after a successful load. The copy is made inside
// `LoadFrom`, so running out of memory for it counts as a failed load.
bool AlphaDib::LoadPicture_Stream(ByteSpan bytes, const LoadOptions& options) {
  if (bytes.size() < kSmallestSource) return false;
  Decoder decoder(*this, options);
  Bytes kept;
  const bool loaded = LoadFrom([&] {
    // Copied now: `bytes` may be the kept bytes, which go with the old picture.
    if (options.save_format) kept.assign(bytes.begin(), bytes.end());
    return decoder.Decode(bytes);
  });
  if (!loaded || !options.save_format) return loaded;
  // What only GDI+ reads is kept in a form that can be loaded anywhere.
  if (auto png = decoder.TookLastResort() ? SaveToStream_PNG() : std::nullopt) {
    // When no PNG can be made, `kept` still holds the bytes as they came.
    kept = std::move(*png);
  }
  StoreSourceBytes(std::move(kept));
  return true;
}

// A negative start counts as 0 and a length of 0 means up to the end: of 100 bytes, start 20 and
// length 0 give the last 80.
bool AlphaDib::LoadPicture_Stream(ByteSpan bytes, std::int64_t start, std::int64_t length,
                                  const LoadOptions& options) {
  start = std::max<std::int64_t>(start, 0);
  const auto range = Slice(bytes, start, length ? length : std::ssize(bytes) - start);
  return range && LoadPicture_Stream(*range, options);
}

bool AlphaDib::LoadPicture_File(const std::wstring& path, const LoadOptions& options) {
  const auto bytes = UnlessOutOfMemory([&] { return ReadPictureFile(path); });
  return bytes && LoadPicture_Stream(*bytes, options);
}

bool AlphaDib::LoadPicture_Resource(HMODULE module, const wchar_t* name, const wchar_t* type,
                                    const LoadOptions& options, std::int64_t start,
                                    std::int64_t length) {
  if (!module) module = win::ThisModule();
  const HRSRC resource = FindResourceW(module, name, type);
  const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  if (!loaded) return false;
  // Nothing has to be freed: the pointer leads into the loaded module, which must stay loaded
  // during the call.
  const auto* data = static_cast<const std::uint8_t*>(LockResource(loaded));
  return LoadPicture_Stream({data, SizeofResource(module, resource)}, start, length, options);
}

// The handles are loaded without LR_SHARED, so they are ours, and the wrappers destroy them once
// the pixels are taken. `LR_CREATEDIBSECTION` keeps the bitmap's own colour depth instead of
// converting it to the screen's.
bool AlphaDib::LoadPicture_Resource(HMODULE module, const wchar_t* name, PictureResource kind) {
  if (!module) module = win::ThisModule();
  const auto load = [&](UINT type, UINT flags) {
    return LoadImageW(module, name, type, 0, 0, flags);
  };
  if (kind == PictureResource::kBitmap) {
    const win::UniqueBitmap bitmap(static_cast<HBITMAP>(load(IMAGE_BITMAP, LR_CREATEDIBSECTION)));
    return bitmap && LoadPicture_ByHandle(bitmap.get());
  }
  const UINT type = kind == PictureResource::kIcon ? IMAGE_ICON : IMAGE_CURSOR;
  const win::UniqueIcon icon(static_cast<HICON>(load(type, LR_DEFAULTSIZE)));
  return icon && LoadFrom([&] { return PixelsOfIcon(icon.get()); });
}

// A null `picture` empties this one and returns false.
bool AlphaDib::LoadPicture_StdPicture(IPicture* picture) {
  return LoadFrom([&] { return picture ? PixelsOfPicture(*picture) : std::nullopt; });
}

bool AlphaDib::LoadPicture_ByHandle(HANDLE handle) {
  return LoadFrom([&] {
    switch (GetObjectType(handle)) {
      case OBJ_BITMAP:
        return PixelsOfBitmap(static_cast<HBITMAP>(handle));
      case OBJ_METAFILE:
        return PixelsOfMetafile(static_cast<HMETAFILE>(handle));
      case OBJ_ENHMETAFILE:
        return PixelsOfMetafile(static_cast<HENHMETAFILE>(handle));
      default:
        // Icons and cursors are not GDI objects, so `GetObjectType` gives 0 for them and they end
        // up here.
        return PixelsOfIcon(static_cast<HICON>(handle));
    }
  });
}

bool AlphaDib::LoadPicture_ClipBoard() {
  return ClipboardOffersPicture() && LoadFrom(PixelsOfClipboard);
}

bool AlphaDib::LoadPicture_FromOrignalFormat(const LoadOptions& options) {
  LoadOptions keeping = options;
  // Without this the reload would keep no source bytes, and a second call would have nothing to
  // load.
  keeping.save_format = true;
  return LoadPicture_Stream(GetOrginalFormat(), keeping);
}

std::vector<IconSize> AlphaDib::SourceIconSizes() const {
  using enum eImageFormatUC;
  constexpr eImageFormatUC kIconFormats[] = {img_Icon, img_Cursor, img_IconARGB, img_PNGicon,
                                             img_CursorARGB};
  // Depths 1, 2, 4 and 8 give 2, 4, 16 and 256. Other depths give fixed codes, not counts: 16
  // gives 0xFFFF00, 24 gives -0x1000000 and 32 gives -1.
  const auto color_count = [](int depth) {
    if (depth == 1 || depth == 2 || depth == 4 || depth == 8) return 1 << depth;
    return depth < 24 ? 0xFFFF00 : depth == 24 ? -0x1000000 : -1;
  };
  if (std::ranges::count(kIconFormats, ImageType()) == 0) return {};
  // With no source bytes the picture itself is reported as the single size.
  if (GetOrginalFormat().empty()) return {{Width(), Height(), 32, color_count(32)}};
  std::vector<IconSize> sizes;
  if (const auto directory = ReadIconDirectory(GetOrginalFormat())) {
    for (const IconEntry& entry : directory->entries) {
      sizes.push_back({entry.width, entry.height, entry.bit_count, color_count(entry.bit_count)});
    }
  }
  return sizes;
}

}  // namespace imaging
