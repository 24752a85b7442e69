#include "controls/themed_progress/bar_themes.h"

#include "controls/draw/color.h"
#include "controls/draw/rounding.h"

namespace controls::themed_progress {
namespace {

using draw::Nearest;
using draw::Rgb;

constexpr int kCustomTheme = 10;

// Four background colours, four fill colours and the border.
constexpr unsigned kThemes[][9] = {
    {0xF8F6F2, 0xE9E3D3, 0xE2D7B6, 0xEFE9D7, 0xFBF4DF, 0xEFD585, 0xCBA639, 0xEDE0BB, 0xCCA83E},
    {0xF7F8F2, 0xE7E9D3, 0xDEE2B6, 0xEDEFD7, 0xF9FBDF, 0xE6EF85, 0xBECB39, 0xE9EDBB, 0xC0CC3E},
    {0xF2F8F3, 0xD3E9D5, 0xB6E2BA, 0xD7EFD9, 0xDFFBE1, 0x85EF8E, 0x39CB46, 0xBBEDBF, 0x3ECC4A},
    {0xF2F8F7, 0xD3E9E7, 0xB6E2DE, 0xD7EFED, 0xDFFBF9, 0x85EFE6, 0x39CBBE, 0xBBEDE9, 0x3ECCC0},
    {0xF3F2F8, 0xD5D3E9, 0xBAB6E2, 0xD9D7EF, 0xE1DFFB, 0x8E85EF, 0x4639CB, 0xBFBBED, 0x4A3ECC},
    {0xF8F2F7, 0xE9D3E7, 0xE2B6DE, 0xEFD7ED, 0xFBDFF9, 0xEF85E6, 0xCB39BE, 0xEDBBE9, 0xCC3EC0},
    {0xF8F2F2, 0xE9D3D3, 0xE2B6B6, 0xEFD7D7, 0xFBDFDF, 0xEF8585, 0xCB3939, 0xEDBBBB, 0xCC3E3E},
    {0xFAFDFE, 0xE4F3FC, 0xC7E6F9, 0xEDF7FD, 0xE1F7FF, 0x43D0FF, 0x3F70E9, 0x3FE2F6, 0x178BD3},
    {0xE7F3E8, 0xE1DBE1, 0xB3BDB3, 0xE2EEE2, 0xDFFBDF, 0x6CFF6C, 0x1AE41A, 0xD9F4D9, 0xBCB8BC},
};

Bands CustomBands(COLORREF base) {
  const auto lift = [base](int amount) {
    return draw::MapChannels(base, [amount](int channel) { return channel + amount; });
  };
  return {lift(180), lift(50), base, lift(80)};
}

void DrawBands(draw::Canvas& canvas, const Bands& bands, bool vertical, int length) {
  if (length <= 0) return;
  const int breadth = vertical ? canvas.width() : canvas.height();
  const int middle = Nearest(breadth / 2.0);
  const auto band = [&](int from, int to, COLORREF start, COLORREF end) {
    canvas.SystemGradient(vertical ? RECT{from, 0, to, length} : RECT{0, from, length, to}, start,
                          end,
                          vertical ? draw::Direction::kHorizontal : draw::Direction::kVertical);
  };
  band(0, middle, bands[0], bands[1]);
  band(middle, breadth, bands[2], bands[3]);
}

}  // namespace

std::optional<Palette> ThemePalette(int theme, COLORREF custom_fill, COLORREF custom_background) {
  if (theme == kCustomTheme) {
    return Palette{CustomBands(custom_background), CustomBands(custom_fill), custom_fill};
  }
  if (theme < 1 || theme > std::ssize(kThemes)) return std::nullopt;
  const auto& c = kThemes[theme - 1];
  return Palette{{Rgb(c[0]), Rgb(c[1]), Rgb(c[2]), Rgb(c[3])},
                 {Rgb(c[4]), Rgb(c[5]), Rgb(c[6]), Rgb(c[7])},
                 Rgb(c[8])};
}

COLORREF Grey(COLORREF color) {
  // Green and blue keep the lower channels as a fraction, so white sums to more than 3 * 255.
  const int level =
      Nearest((draw::Red(color) + Nearest(color % 65536 / 256.0) + Nearest(color / 65536.0)) / 3.0);
  return draw::ClampedRgb(level, level, level);
}

Palette Grey(Palette palette) {
  for (COLORREF& color : palette.background) color = Grey(color);
  for (COLORREF& color : palette.fill) color = Grey(color);
  palette.border = Grey(palette.border);
  return palette;
}

void DrawBar(draw::Canvas& canvas, const Palette& palette, int orientation, int length,
             int corner) {
  if (orientation == 1 || orientation == 2) {
    const bool vertical = orientation == 2;
    DrawBands(canvas, palette.background, vertical, vertical ? canvas.height() : canvas.width());
    DrawBands(canvas, palette.fill, vertical, length);
  }
  canvas.RoundFrame({0, 0, canvas.width() - 1, canvas.height() - 1}, corner, palette.border);
}

}  // namespace controls::themed_progress
