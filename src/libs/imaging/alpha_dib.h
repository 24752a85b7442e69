// The suite's picture: a 32-bit DIB section with premultiplied alpha that loads, draws, changes and
// saves itself.
//
//   const auto logo = imaging::AlphaDib::FromPng(bytes);
//   logo.Render(dc, {.x = 8, .y = 8, .opacity = 50});
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "imaging/pixels.h"
#include "imaging/render_options.h"
#include "win/handle.h"

struct IPicture;

namespace imaging {

class GdiPlusSession;

struct LoadOptions {
  // Which entry of an icon or cursor file is wanted; a size of 0 is 32.
  int icon_width = 0;
  int icon_height = 0;
  int icon_bit_depth = 32;
  bool save_format = false;  // Keep the source bytes for GetOrginalFormat.
};

enum class PictureResource { kBitmap, kIcon, kCursor };

// A block of the picture and its layout in a byte array.
struct BitsLayout {
  bool bgr = true;           // Blue, green, red; else red, green, blue.
  bool with_alpha = true;    // Four bytes a pixel; else three.
  bool word_aligned = true;  // Rows padded to a multiple of four bytes.
  bool bottom_up = true;
  bool premultiplied = true;  // For reading only: what is written is examined.
  int x = 0;
  int y = 0;
  int width = 0;  // 0 is the picture's own. The block is cut to the picture.
  int height = 0;
};

struct PixelColor {
  COLORREF color = 0;
  int alpha = 0;
};

enum class RegionStyle {
  kBounds,    // The box around all pixels that are not clear.
  kEnclosed,  // In each row, from the first such pixel to the last.
  kShaped,    // Exactly those pixels.
};

// Any other value counts as kActualSize.
enum class ScaleMode { kFit, kFitWithoutEnlarging, kStretch, kActualSize };

struct IconSize {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  int color_count = 0;
};

// Coordinates count rows from the top. Without a picture every operation fails and changes nothing.
class AlphaDib {
 public:
  static constexpr COLORREF kSilver = RGB(192, 192, 192);

  AlphaDib() = default;
  explicit AlphaDib(const Pixels& pixels);
  AlphaDib(AlphaDib&& other) noexcept;
  AlphaDib& operator=(AlphaDib&& other) noexcept;
  ~AlphaDib();

  // The cheapest way to load the suite's own artwork: it does not start GDI+. Empty on failure.
  static AlphaDib FromPng(ByteSpan bytes);

  // ---- The pixel store

  // Makes a clear picture. A negative height counts as its magnitude.
  [[nodiscard]] bool InitializeDIB(int width, int height);
  void DestroyDIB();
  void EraseDIB();

  explicit operator bool() const { return Handle() != nullptr; }
  int Width() const { return store_.width; }
  int Height() const { return store_.height; }
  int scanWidth() const { return store_.width * 4; }
  HBITMAP Handle() const { return store_.bitmap.get(); }
  // The pixels in place, with GDI's pending drawing done. The bottom row comes first in memory.
  Pixel* BitsPointer();
  PixelView View();
  ConstPixelView View() const;

  // Whether drawing heeds the alpha channel.
  bool Alpha() const { return store_.alpha; }
  void SetAlpha(bool alpha) { store_.alpha = alpha; }
  eImageFormatUC ImageType() const { return store_.format; }

  // Selects the picture into its own device context and returns that, or, with false, undoes this.
  HDC LoadDIBinDC(bool load) const;
  class ScopedDC;
  // Keeps that context between uses, for a picture that is drawn often.
  bool ManageOwnDC() const { return settings_.manage_own_dc; }
  void SetManageOwnDC(bool manage);

  // ---- The roads that drawing may take

  // Smooth instead of blocky scaling and turning. On by default where GDI+ is at hand.
  bool HighQualityInterpolation() const;
  void SetHighQualityInterpolation(bool on) { settings_.high_quality = on; }
  bool isAlphaBlendFriendly() const { return settings_.alpha_blend; }
  void SetAlphaBlendFriendly(bool on) { settings_.alpha_blend = on; }
  bool isGDIplusEnabled() const;
  void SetGDIplusEnabled(bool on) { settings_.gdi_plus = on; }
  static bool isZlibEnabled();

  // ---- Loading: PNG, GIF, icon, cursor, bitmap, and what OLE or GDI+ can read
  // A source that is missing or shorter than 57 bytes leaves the picture as it was; any other
  // failure leaves it empty.

  [[nodiscard]] bool LoadPicture_Stream(ByteSpan bytes, const LoadOptions& options = {});
  // A range of the bytes; a `length` of 0 is all the rest.
  [[nodiscard]] bool LoadPicture_Stream(ByteSpan bytes, std::int64_t start, std::int64_t length,
                                        const LoadOptions& options = {});
  [[nodiscard]] bool LoadPicture_File(const std::wstring& path, const LoadOptions& options = {});
  // A null `module` is the one that holds this code. The range is as for a stream.
  [[nodiscard]] bool LoadPicture_Resource(HMODULE module, const wchar_t* name, const wchar_t* type,
                                          const LoadOptions& options = {}, std::int64_t start = 0,
                                          std::int64_t length = 0);
  [[nodiscard]] bool LoadPicture_Resource(HMODULE module, const wchar_t* name,
                                          PictureResource kind);
  [[nodiscard]] bool LoadPicture_StdPicture(IPicture* picture);
  // A bitmap, icon or cursor, which stays the caller's, or a metafile, which is taken over.
  [[nodiscard]] bool LoadPicture_ByHandle(HANDLE handle);
  [[nodiscard]] bool LoadPicture_ClipBoard();
  // Decodes the kept bytes again, for another icon size. They stay kept.
  [[nodiscard]] bool LoadPicture_FromOrignalFormat(const LoadOptions& options = {});

  // ---- Drawing. At its own size and without effects but opacity this is one AlphaBlend.

  bool Render(HDC dc, const RenderOptions& options = {}) const;
  bool Render(AlphaDib& host, const RenderOptions& options = {}) const;
  // The size that the picture takes in a box.
  std::optional<SIZE> ScaleImage(int dest_width, int dest_height, ScaleMode mode) const;

  // ---- Pixels and effects

  std::optional<PixelColor> GetPixel(int x, int y, bool premultiplied = false) const;
  std::optional<Bytes> GetDIBbits(const BitsLayout& layout = {}) const;
  [[nodiscard]] bool SetDIBbits(ByteSpan bytes, const BitsLayout& layout = {});
  // No region when every pixel is clear.
  win::UniqueRegion CreateRegion(RegionStyle style = RegionStyle::kBounds, int x_offset = 0,
                                 int y_offset = 0) const;
  // A size of 0 is the picture's own; a negative size mirrors.
  bool CopyImageTo(AlphaDib& copy, int new_width = 0, int new_height = 0,
                   bool copy_original_format = false) const;
  std::vector<IconSize> SourceIconSizes() const;
  bool CreateCheckerBoard(int checker_size = 12, COLORREF first = RGB(255, 255, 255),
                          COLORREF second = kSilver);
  bool MakeImageInverse();
  // Clears the pixels of one colour, or, with `revert`, gives all clear pixels that colour.
  bool MakeTransparent(COLORREF color, bool revert = false);
  bool MirrorImage(bool left_right, bool top_bottom);
  // The blurred silhouette, larger by `blur_depth` (0 to 10) on every side. Empty on failure.
  AlphaDib CreateDropShadow(int blur_depth = 4, COLORREF color = kSilver) const;
  bool RenderDropShadow_JIT(HDC dc, int x, int y, int blur_depth = 4, COLORREF color = kSilver,
                            int opacity = 50) const;

  // ---- Saving

  // A bitmap file: 32 bits and premultiplied with alpha, else 24 bits.
  std::optional<Bytes> SaveToStream() const;
  // Fails when neither GDI+ nor zlib is at hand.
  std::optional<Bytes> SaveToStream_PNG() const;
  // The source bytes, if the loader was asked to keep them.
  const Bytes& GetOrginalFormat() const { return store_.source_bytes; }
  void StoreSourceBytes(Bytes bytes) { store_.source_bytes = std::move(bytes); }

 private:
  struct Store {
    win::UniqueBitmap bitmap;
    Pixel* bits = nullptr;  // Bottom row first.
    int width = 0;
    int height = 0;
    bool alpha = false;
    eImageFormatUC format = eImageFormatUC::img_None;
    Bytes source_bytes;
  };
  struct Settings {
    bool manage_own_dc = false;
    bool alpha_blend = true;
    bool gdi_plus = true;
    std::optional<bool> high_quality;  // Left open so that a new picture need not load GDI+.
  };
  class Decoder;
  class Renderer;

  bool Assign(const Pixels& pixels);
  // Empties the picture, then takes the pixels that `source` gives, if any.
  template <class Source>
  bool LoadFrom(Source source);
  // GDI+, kept started for as long as this picture lives; null when it is missing.
  const GdiPlusSession* GdiPlus() const;

  Store store_;
  Settings settings_;
  mutable win::UniqueDC own_dc_;
  mutable HGDIOBJ previous_bitmap_ = nullptr;  // Set while the picture is selected into own_dc_.
  mutable std::shared_ptr<const GdiPlusSession> gdi_plus_;
};

// The picture's device context for one scope. A selection made by an outer caller survives it.
class AlphaDib::ScopedDC {
 public:
  explicit ScopedDC(const AlphaDib& picture)
      : picture_(picture), outermost_(!picture.previous_bitmap_), dc_(picture.LoadDIBinDC(true)) {}
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;
  ~ScopedDC() {
    if (outermost_) picture_.LoadDIBinDC(false);
  }

  HDC get() const { return dc_; }

 private:
  const AlphaDib& picture_;
  bool outermost_;
  HDC dc_;
};

}  // namespace imaging
