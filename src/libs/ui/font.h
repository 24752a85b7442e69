// Fonts as values, and measuring text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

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

}  // namespace ui
