// Colours: 0x00BBGGRR, or the index of a system colour with the top bit set.
#pragma once

#include <windows.h>

namespace ui {

// As a back colour: whatever lies behind shows through.
inline constexpr COLORREF kTransparent = CLR_INVALID;

// A colour written red first, as on the web: Rgb(0x0D85AC).
constexpr COLORREF Rgb(unsigned rrggbb) {
  return (rrggbb >> 16 & 0xFF) | (rrggbb & 0xFF00) | (rrggbb & 0xFF) << 16;
}

constexpr COLORREF SystemColor(int index) { return 0x80000000u | static_cast<COLORREF>(index); }

// The plain colour that a system colour stands for at present.
inline COLORREF PlainColor(COLORREF color) {
  return color >> 24 == 0x80 ? GetSysColor(static_cast<int>(color & 0xFF)) : color;
}

// The suite's palette.
inline constexpr COLORREF kAccent = Rgb(0x0D85AC);
inline constexpr COLORREF kAccentDark = Rgb(0x096A8B);
inline constexpr COLORREF kAccentPale = Rgb(0xE7F3F7);
inline constexpr COLORREF kWhite = Rgb(0xFFFFFF);
inline constexpr COLORREF kFooterGray = Rgb(0xF5F5F5);
inline constexpr COLORREF kRuleGray = Rgb(0xE0E0E0);
inline constexpr COLORREF kInk = Rgb(0x232323);
inline constexpr COLORREF kMutedInk = Rgb(0x6B6B6B);
inline constexpr COLORREF kGoodGreen = Rgb(0x2B8A3E);
inline constexpr COLORREF kWarningOrange = Rgb(0xD9730D);
inline constexpr COLORREF kErrorRed = Rgb(0xC92A2A);

}  // namespace ui
