#include "controls/rvbutton/current/faces.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include <iterator>

namespace controls::current {
namespace {

using namespace faces;

template <Classic kKind>
void DrawCurrentClassic(const Face& f, ColorScheme) {
  if (f.enabled) return DrawClassic(f, kKind);
  if (kKind == Classic::kStandard) f.canvas.Edge(f.Inset(0), EDGE_RAISED);
  if (kKind == Classic::kFlat) f.canvas.Edge(f.Inset(0), BDR_RAISEDINNER);
  f.Content();
}

void DrawCreamBody(const Face& f) {
  if (f.pressed()) {
    f.Fill(f.Shade(-0.05f));
  } else {
    f.Band(0, f.h, f.Shade(0.07f), f.back_color);
    f.Band(0, 4, f.Shade(0.1f), f.Shade(0.08f));
  }
  f.Content();
  if (f.normal()) ShadeRaisedEdges(f);
  if (f.pressed()) ShadeSunkenEdges(f, 0.01f);
}

void DrawSilverBody(const Face& f) {
  if (f.pressed()) {
    f.Band(0, f.h - 6, f.Shade(-0.2f), f.Shade(0.05f));
    f.Band(f.h - 6, f.h - 1, f.Shade(0.08f), kWhite);
  } else {
    f.Band(0, f.half, f.Shade(0.22f), f.back_color);
    f.Band(f.half, f.half, f.Shade(-0.01f), f.Shade(-0.15f));
  }
  f.Content();
  if (f.pressed()) f.InnerOutline(kWhite);
  if (f.normal()) {
    f.Column(f.w - 2, 2, f.h - 2, kWhite);
    f.Column(1, 1, f.h - 2, kWhite);
  }
}

Rim FocusRim(ColorScheme scheme) {
  constexpr COLORREF kOlive = Rgb(0xA0C868);
  if (scheme == ColorScheme::kOlive) {
    return {Rgb(0xB1CB80), Rgb(0xC2D18F), kOlive, kOlive, kOlive, Rgb(0xA8A766)};
  }
  Rim rim = kFocusRim;
  if (scheme == ColorScheme::kSilver) rim.side_inner = kWhite;
  return rim;
}

void DrawCurrentBlueFrame(const Face& f, ColorScheme scheme) {
  if (!f.enabled) {
    f.Fill(MixColors(GetSysColor(COLOR_BTNFACE), f.Shade(0.1f)));
    f.Content();
    f.Outline(f.Shade(-0.1f));
    f.Corners(f.Shade(-0.1f));
    return;
  }
  const bool known = scheme >= ColorScheme::kBlue && scheme <= ColorScheme::kCustom;
  if (!known) {
    f.Content();
  } else if (scheme == ColorScheme::kSilver) {
    DrawSilverBody(f);
  } else {
    DrawCreamBody(f);
  }
  if (f.hot()) DrawRim(f, kHoverRim);
  if (known && f.normal() && f.parent_active && f.takes_enter()) DrawRim(f, FocusRim(scheme));
  f.MarkFocus(f.Inset(2));
  if (!known) return;
  const COLORREF outline = scheme == ColorScheme::kOlive ? Rgb(0x376206) : kFrameBlue;
  f.Outline(outline);
  f.Corners(ShiftColor(outline, 0.3f));
}

struct Highlight {
  COLORREF fill, outline;
};

Highlight HighlightOf(const Face& f, ColorScheme scheme) {
  switch (scheme) {
    case ColorScheme::kBlue:
      return {Rgb(0xC1D2EE), Rgb(0x316AC5)};
    case ColorScheme::kOlive:
      return {Rgb(0xD4D6BA), Rgb(0x93A070)};
    case ColorScheme::kSilver:
      return {Rgb(0xE0DFE3), Rgb(0xB2B4BF)};
    case ColorScheme::kCustom:
      return {f.back_color, f.Shade(-0.12f)};
  }
  return {kBlack, kBlack};
}

void DrawFlatFrame(const Face& f, ColorScheme scheme) {
  const auto [fill, outline] = HighlightOf(f, scheme);
  if (f.checked) {
    f.Fill(ShiftColor(fill, f.mouse_over ? -0.01f : -0.05f));
    f.Outline(outline);
    f.Content();
    return;
  }
  f.Fill(f.normal() ? f.back_color : ShiftColor(fill, f.hot() ? 0.03f : -0.08f));
  f.Content();
  if (!f.normal()) f.Outline(outline);
}

void DrawNavyAtRest(const Face& f) {
  f.Band(0, f.half, MixColors(kWhite, f.Shade(0.08f)), f.back_color);
  f.Band(f.half, Nearest(f.h / 2.0 + 1), f.back_color, f.Shade(-0.15f));
}

void DrawCurrentPlastic(const Face& f, ColorScheme) {
  if (!f.enabled) {
    DrawPlastic(f, f.back_color, {0, 0.05f, -0.02f, 0.08f, -0.2f}, -0.23f);
  } else if (f.pressed()) {
    DrawPlastic(f, f.back_color, {-0.03f, 0.1f, -0.08f, 0.05f, -0.36f}, -0.36f);
  } else if (f.hot()) {
    DrawPlastic(f, f.back_color, {-0.03f, 0.15f, -0.05f, 0.2f, -0.28f}, -0.36f);
  } else {
    DrawPlastic(f, f.back_color, {-0.03f, 0.1f, -0.05f, 0.1f, -0.33f}, -0.36f);
  }
}

constexpr COLORREF kFace = draw::SystemColor(COLOR_BTNFACE);
constexpr std::array kAlwaysFace{kFace, kFace, kFace, kFace};

// The custom scheme keeps the button's own colour.
constexpr std::array<COLORREF, 4> Palette(unsigned blue, unsigned olive, unsigned silver) {
  return {Rgb(blue), Rgb(olive), Rgb(silver), CLR_INVALID};
}

// In the order of Style.
constexpr StyleRow kStyles[] = {
    {.draw = DrawCurrentClassic<Classic::kStandard>,
     .scheme = ColorScheme::kBlue,
     .back_colors = kAlwaysFace,
     .show_focus_rect = true,
     .sink = 1,
     .symbol_sink = 1,
     .checked_is_pressed = false},
    {.draw = DrawCurrentClassic<Classic::kFlat>,
     .scheme = ColorScheme::kBlue,
     .back_colors = kAlwaysFace,
     .show_focus_rect = true,
     .sink = 1,
     .symbol_sink = 1},
    {.draw = DrawCurrentBlueFrame,
     .scheme = ColorScheme::kBlue,
     .back_colors = Palette(0xECEBE7, 0xF3EEDB, 0xF0F1FC),
     .corner = 3},
    {.draw = [](const Face& f, ColorScheme) { DrawBlueGlow(f); },
     .scheme = ColorScheme::kSilver,
     .back_colors = Palette(0xE0ECFD, 0xE8EDDE, 0xE3E3E3),
     .corner = 3},
    {.draw = DrawFlatFrame, .scheme = ColorScheme::kBlue, .back_colors = kAlwaysFace},
    {.draw = [](const Face& f, ColorScheme) { DrawNavyFrame(f, DrawNavyAtRest); },
     .back_colors = Palette(0xCAE1FC, 0xD4D6BA, 0xC6C4E0),
     .sink = 1},
    {.draw = [](const Face& f, ColorScheme) { DrawSilver(f); },
     .scheme = ColorScheme::kBlue,
     .back_colors = kAlwaysFace,
     .corner = 4,
     .sink = 1,
     .symbol_sink = 1,
     .checked_is_pressed = false},
    {.draw = [](const Face& f, ColorScheme) { DrawBlueToolbar(f, Rgb(0xDBF1F9)); },
     .scheme = ColorScheme::kBlue,
     .back_colors = kAlwaysFace,
     .corner = 3,
     .sink = 1,
     .symbol_sink = 1},
    {.draw = [](const Face& f, ColorScheme) { DrawAmber(f); },
     .scheme = ColorScheme::kBlue,
     .back_colors = Palette(0xADD1FF, 0xD4D6BA, 0xE0DFE3)},
    {.draw = [](const Face& f, ColorScheme) { DrawGloss(f, f.Inset(3)); },
     .scheme = ColorScheme::kSilver,
     .back_colors = Palette(0xADD1FF, 0xD4D6BA, 0xD5D6E1),
     .show_focus_rect = true,
     .corner = 3},
    {.draw = DrawCurrentPlastic,
     .scheme = ColorScheme::kBlue,
     .back_colors = Palette(0xADD1FF, 0xD4D6BA, 0xE0DFE3),
     .corner = 4,
     .sink = 1},
    {.draw = DrawCurrentClassic<Classic::kStandardOnHover>,
     .back_colors = kAlwaysFace,
     .sink = 1,
     .symbol_sink = 1},
    {.draw = DrawCurrentClassic<Classic::kFlatOnHover>,
     .back_colors = kAlwaysFace,
     .sink = 1,
     .symbol_sink = 1},
    {.draw = DrawCurrentBlueFrame},
};

int ThemeState(const Face& f) {
  if (!f.enabled) return PBS_DISABLED;
  if (f.pressed()) return PBS_PRESSED;
  if (f.hot()) return PBS_HOT;
  return f.takes_enter() && f.parent_active ? PBS_DEFAULTED : PBS_NORMAL;
}

}  // namespace

const StyleRow& RowOf(Style style) {
  static constexpr StyleRow kNoFace;
  const auto index = static_cast<size_t>(style);
  return index < std::size(kStyles) ? kStyles[index] : kNoFace;
}

win::UniqueRegion DrawThemed(const Face& f, HWND window) {
  win::UniqueRegion outline;
  if (const win::Unique<HTHEME, CloseThemeData> theme{OpenThemeData(window, L"Button")}) {
    const RECT client = f.Inset(0);
    const RECT outer{-1, -1, f.w + 1, f.h + 2};
    const int state = ThemeState(f);
    GetThemeBackgroundRegion(theme.get(), f.canvas.dc(), BP_PUSHBUTTON, state, &outer,
                             outline.put());
    DrawThemeBackground(theme.get(), f.canvas.dc(), BP_PUSHBUTTON, state, &client, &client);
  }
  f.Content();
  return outline;
}

}  // namespace controls::current
