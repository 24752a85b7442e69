/*
 * Turns Font values into GDI fonts and measures text in memory device contexts, away from the
 * screen. Font::handle() keeps ownership of the handles it gives out, so callers select them but
 * don't delete them. MeasureText takes DrawTextW's word for the size, while InkRuler draws black
 * text on a white canvas and looks for the ink. Its font and canvas last from call to call, so
 * SetFont comes before Width and Fit.
 */
#include "ui/font.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "win/handle.h"

namespace ui {

HFONT Font::handle() const {
  static std::vector<std::pair<Font, win::UniqueFont>> cache;
  for (const auto& [font, handle] : cache) {
    if (font == *this) return handle.get();
  }

  constexpr float kPixelsPerPoint = 96.0f / 72.0f;
  // A negative height asks for the height of the letters without internal leading: 8.25 points *
  // 96 / 72 gives -11.
  LOGFONTW description{.lfHeight = -std::lround(points * kPixelsPerPoint),
                       .lfWeight = bold ? FW_BOLD : FW_NORMAL,
                       .lfItalic = italic,
                       .lfUnderline = underline,
                       .lfStrikeOut = strikeout,
                       .lfCharSet = DEFAULT_CHARSET};
  // copy() adds no terminator; the zeroed last element of lfFaceName, which it can't reach, serves
  // as one.
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return cache.emplace_back(*this, CreateFontIndirectW(&description)).second.get();
}

SIZE MeasureText(std::wstring_view text, const Font& font, UINT flags, int width) {
  const win::UniqueDC dc(CreateCompatibleDC(nullptr));
  const win::Selected selected(dc.get(), font.handle());
  RECT area{0, 0, width, 0};
  DrawTextW(dc.get(), text.data(), static_cast<int>(text.size()), &area, flags | DT_CALCRECT);
  return {area.right, area.bottom};
}

InkRuler::InkRuler() : dc_(CreateCompatibleDC(nullptr)) {
  SetTextColor(dc_.get(), RGB(0, 0, 0));
  SetBkMode(dc_.get(), TRANSPARENT);
}

int InkRuler::Width(std::wstring_view text) {
  SIZE size{};
  GetTextExtentPoint32W(dc_.get(), text.data(), static_cast<int>(text.size()), &size);
  // Room for letters drawn half again as wide as measured, and for a last one's overhang.
  const SIZE need{size.cx * 3 / 2 + size.cy, size.cy};
  // A text measured at 100 by 13 needs 163 by 13. Neither side of the canvas shrinks, so shorter
  // texts reuse it.
  if (need.cx > canvas_size_.cx || need.cy > canvas_size_.cy) {
    canvas_size_ = {std::max(need.cx, canvas_size_.cx), std::max(need.cy, canvas_size_.cy)};
    // The negative height puts the top row first, so pixel (x, y) is at y * width + x.
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = canvas_size_.cx,
                                          .biHeight = -canvas_size_.cy,
                                          .biPlanes = 1,
                                          .biBitCount = 32}};
    void* bits = nullptr;
    win::UniqueBitmap canvas(
        CreateDIBSection(dc_.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!canvas) {
      // With the size at zero, the next text tries again to make a canvas.
      canvas_size_ = {};
      return size.cx;
    }
    // The new bitmap is selected before the move deletes the old one, since GDI won't delete a
    // selected bitmap.
    SelectObject(dc_.get(), canvas.get());
    canvas_ = std::move(canvas);
    pixels_ = static_cast<DWORD*>(bits);
  }
  const RECT area{0, 0, need.cx, need.cy};
  FillRect(dc_.get(), &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOutW(dc_.get(), 0, 0, text.data(), static_cast<int>(text.size()));
  // GDI may batch drawing calls, so they must be finished before the pixels are read directly.
  GdiFlush();
  for (int x = need.cx - 1; x >= 0; --x) {
    for (int y = 0; y < need.cy; ++y) {
      if ((pixels_[y * canvas_size_.cx + x] & 0xFFFFFF) != 0xFFFFFF) return x + 1;
    }
  }
  return 0;
}

std::wstring InkRuler::Fit(std::wstring_view text, int width) {
  constexpr std::wstring_view kEllipsis = L"\u2026";
  SIZE size{};
  GetTextExtentPoint32W(dc_.get(), text.data(), static_cast<int>(text.size()), &size);
  // A text well within the width is not drawn: no letter is drawn half again as wide as measured.
  if (size.cx * 3 / 2 <= width) return std::wstring(text);
  const int drawn = Width(text);
  if (drawn <= width) return std::wstring(text);
  // Steps back from the middle of a surrogate pair and drops spaces before the ellipsis: "Open
  // file" cut at 5 gives "Open…".
  const auto cut = [&](size_t length) {
    if (length > 0 && length < text.size() && IS_LOW_SURROGATE(text[length])) --length;
    while (length > 0 && text[length - 1] == L' ') --length;
    return std::wstring(text.substr(0, length)).append(kEllipsis);
  };
  // Where the measures say, scaled by how much wider the whole is drawn; then a letter at a time.
  SIZE ellipsis{};
  GetTextExtentPoint32W(dc_.get(), kEllipsis.data(), static_cast<int>(kEllipsis.size()), &ellipsis);
  int fit = 0;
  SIZE ignored{};
  // If 100 measured pixels are drawn as 120, a width of 60 allows 50 measured ones, less the
  // ellipsis.
  GetTextExtentExPointW(dc_.get(), text.data(), static_cast<int>(text.size()),
                        std::max(0, MulDiv(width, size.cx, drawn) - static_cast<int>(ellipsis.cx)),
                        &fit, nullptr, &ignored);
  // The estimate is first shortened until it fits, then lengthened while it still does. At 0 the
  // ellipsis is returned alone, even if it is wider than the width.
  size_t length = fit;
  while (length > 0 && Width(cut(length)) > width) --length;
  while (length + 1 < text.size() && Width(cut(length + 1)) <= width) ++length;
  return cut(length);
}

}  // namespace ui
