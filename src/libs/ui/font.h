// Fonts as values, and measuring text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win/handle.h"

namespace ui {

struct Font {
  std::wstring face = L"Tahoma";
  float points = 8.25f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  // Made once for each distinct font, and kept while the module is loaded.
  HFONT handle() const;

  bool operator==(const Font&) const = default;
};

// The pixels that DrawTextW needs with these flags; `width` is where DT_WORDBREAK wraps.
SIZE MeasureText(std::wstring_view text, const Font& font, UINT flags = 0, int width = 0);

// Measures a line of text as it is drawn: Wine draws some letters wider than every measure of
// its own says (8-point Tahoma's "y" takes 6 pixels where GetTextExtentPoint32 gives 5).
class InkRuler {
 public:
  InkRuler();
  void SetFont(const Font& font) { SelectObject(dc_.get(), font.handle()); }
  // How far the ink of the text reaches, drawn from 0.
  int Width(std::wstring_view text);
  // The text where it reaches no further than `width`, or else its longest start that does with
  // "…" after it, cut between letters.
  std::wstring Fit(std::wstring_view text, int width);

 private:
  win::UniqueBitmap canvas_;
  win::UniqueDC dc_;  // Goes first, and lets go of the canvas.
  DWORD* pixels_ = nullptr;
  SIZE canvas_size_{};
};

}  // namespace ui
