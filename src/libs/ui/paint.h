// The back buffer, and the few GDI helpers that the window layer paints with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/font.h"
#include "win/handle.h"

namespace ui {

// The bytes of a picture that the build has embedded.
using Asset = std::span<const std::uint8_t>;

// Collects the painting of one area of `target`, in the target's coordinates, and copies it there
// at the end of the scope.
class BackBuffer {
 public:
  enum class Kind {
    kCompatible,  // Text stays sharp when Windows scales the window.
    kPixels,      // A 32-bit DIB section, for painting pixel by pixel.
  };

  BackBuffer(HDC target, const RECT& area, Kind kind = Kind::kCompatible);
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  ~BackBuffer();

  HDC dc() const { return dc_.get(); }

 private:
  HDC target_;
  RECT area_;
  win::UniqueBitmap bitmap_;
  win::UniqueDC dc_;
};

// Puts a device context's clipping, origin, colours and objects back at the end of the scope.
class SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
  ~SavedDC() { RestoreDC(dc_, state_); }

 private:
  HDC dc_;
  int state_;
};

// Paints nothing for kTransparent.
void FillArea(HDC dc, const RECT& area, COLORREF color);
void FillGradient(HDC dc, const RECT& area, COLORREF from, COLORREF to, bool vertical);
// DrawTextW on a transparent back.
void PaintText(HDC dc, RECT area, std::wstring_view text, const Font& font, COLORREF color,
               UINT flags);

}  // namespace ui
