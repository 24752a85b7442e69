#include "controls/draw/effect_text.h"

#include "controls/draw/rounding.h"

namespace controls::draw {

POINT PlaceText(SIZE area, SIZE text, int alignment, POINT offset) {
  if (alignment < 1 || alignment > 9) return {};
  const double spare_x = area.cx - text.cx;
  const double spare_y = area.cy - text.cy;
  const double columns[] = {1, spare_x / 2 - 1, spare_x - 3};
  const double rows[] = {0, spare_y / 2 - 1, spare_y - 1};
  return {Nearest(columns[(alignment - 1) / 3] + offset.x),
          Nearest(rows[(alignment - 1) % 3] + offset.y)};
}

void DrawEffectText(Canvas& canvas, std::wstring_view text, const EffectText& style) {
  constexpr COLORREF kGrey = RGB(128, 128, 128);
  constexpr UINT kFormat = DT_NOPREFIX | DT_NOCLIP;
  if (text.empty() || style.effect < 1 || style.effect > 5) return;
  const HDC dc = canvas.dc();
  const int length = static_cast<int>(text.size());
  RECT box{};
  DrawTextW(dc, text.data(), length, &box, kFormat | DT_CALCRECT);
  const POINT at = PlaceText({canvas.width(), canvas.height()}, {box.right, box.bottom},
                             style.alignment, style.offset);
  const bool one_line = text.find_first_of(L"\r\n") == text.npos;
  SetBkMode(dc, TRANSPARENT);
  const auto copy = [&](int dx, int dy, COLORREF color) {
    SetTextColor(dc, color);
    RECT place = Box(at.x + dx, at.y + dy, box.right, box.bottom);
    if (one_line) {
      TextOutW(dc, place.left, place.top, text.data(), length);
    } else {
      DrawTextW(dc, text.data(), length, &place, kFormat);
    }
  };
  switch (style.effect) {
    case 2:
      copy(-1, -1, style.effect_color);
      copy(1, 1, kGrey);
      break;
    case 3:
      copy(1, 1, style.effect_color);
      copy(-1, 0, kGrey);
      break;
    case 4:
      for (const POINT p : {POINT{1, 0}, {-1, 0}, {0, -1}, {0, 1}}) {
        copy(p.x, p.y, style.effect_color);
      }
      break;
    case 5:
      copy(style.shadow.x, style.shadow.y, style.effect_color);
      break;
    default:
      break;
  }
  copy(0, 0, style.color);
}

}  // namespace controls::draw
