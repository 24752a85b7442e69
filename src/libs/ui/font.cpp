#include "ui/font.h"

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
  LOGFONTW description{.lfHeight = -std::lround(points * kPixelsPerPoint),
                       .lfWeight = bold ? FW_BOLD : FW_NORMAL,
                       .lfItalic = italic,
                       .lfUnderline = underline,
                       .lfStrikeOut = strikeout,
                       .lfCharSet = DEFAULT_CHARSET};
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

}  // namespace ui
