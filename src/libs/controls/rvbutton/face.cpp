#include "controls/rvbutton/face.h"

namespace controls::faces {
namespace {

void DrawCheckedClassic(const Face& f, Classic kind) {
  f.Fill(f.Shade(0.02f));
  f.Content();
  if (kind != Classic::kFlatOnHover) f.canvas.Edge(f.Inset(0), EDGE_SUNKEN);
  if (kind == Classic::kStandard && f.show_focus_rect && f.has_focus) {
    f.Frame(4, 4, f.w - 7, f.h - 7, GetSysColor(COLOR_APPWORKSPACE));
    f.focus_marked = true;
  }
}

void DrawPressedClassicEdge(const Face& f, Classic kind) {
  if (kind == Classic::kStandard) {
    f.InnerOutline(Rgb(0xACA899));
    f.Outline(kBlack);
  } else if (kind == Classic::kStandardOnHover) {
    f.canvas.Edge(f.Inset(0), EDGE_SUNKEN);
  } else {
    f.Outline(kWhite);
    f.Frame(0, 0, f.w + 1, f.h + 1, GetSysColor(COLOR_GRAYTEXT));
  }
}

// The glow at both ends of the upper and the lower half, from the edge inwards.
void DrawSideGlow(const Face& f, COLORREF upper_edge, COLORREF upper_inside, COLORREF lower_edge,
                  COLORREF lower_inside) {
  const int upper = Nearest(f.h / 2.0 - 2);
  const int lower = Nearest(f.h / 2.0 - 1);
  f.Across(1, 3, 5, upper, upper_edge, upper_inside);
  f.Across(1, f.half, 5, lower, lower_edge, lower_inside);
  f.Across(f.w - 6, 3, 5, upper, upper_inside, upper_edge);
  f.Across(f.w - 6, f.half, 5, lower, lower_inside, lower_edge);
}

void DrawHotGlass(const Face& f) {
  f.Down(1, 1, f.w - 2, f.half, Rgb(0xE4F7FF), Rgb(0xDAF3FF));
  f.Down(1, f.half, f.w - 2, f.h - 2, Rgb(0xC1E9FF), Rgb(0xAEE1FD));
  DrawSideGlow(f, Rgb(0xCDEEFF), Rgb(0xE4F7FF), Rgb(0x8FD6FA), Rgb(0xAFE4FF));
  f.Content();
  f.Outline(kGlassBlue);
  f.InnerOutline(kWhite);
}

void DrawPressedGlass(const Face& f) {
  f.Fill(1, 1, f.w - 1, f.h, Rgb(0xC2E4F6));
  f.Fill(1, f.half, f.w - 2, f.h - 2, Rgb(0x9AD2F0));
  f.Outline(Rgb(0x1D415C));
  f.Row(1, 1, f.w - 1, Rgb(0x719CB3));
  f.Row(2, 1, f.w - 1, Rgb(0xA9C6D6));
  f.Row(3, 1, f.w - 1, Rgb(0xB9D9EC));
  f.Column(1, 1, Nearest(f.h / 2.0 - 1), Rgb(0x73B0CF));
  DrawSideGlow(f, Rgb(0x96CDEB), Rgb(0xBFE1F3), Rgb(0x53B0E1), Rgb(0x97CFED));
  f.Content();
}

void DrawCheckedSilver(const Face& f) {
  f.Fill(Rgb(0xFEFEFE));
  f.Content();
  f.Outline(Rgb(0x7A98AF));
  f.Corners(Rgb(0x6D808E));
  if (!f.hot()) return;
  f.Column(f.w - 2, 2, f.h - 2, Rgb(0xF2F0ED));
  f.Row(f.h - 2, 2, f.w - 2, Rgb(0xE4DED8));
  f.Row(f.h - 3, 1, f.w - 1, Rgb(0xEFECE8));
  f.Row(f.h - 4, 1, f.w - 1, Rgb(0xFAF9F8));
}

void DrawHotSilver(const Face& f) {
  f.Band(0, f.half, Rgb(0xFEFEFD), Rgb(0xF4F4EE));
  f.Band(f.half, f.half, Rgb(0xF4F4EE), Rgb(0xF1F1EA));
  f.Content();
  f.Column(f.w - 2, 2, f.h - 2, Rgb(0xEAE7E0));
  f.Column(f.w - 3, 2, f.h - 2, Rgb(0xF0F0EA));
  f.Row(f.h - 4, 0, f.w, Rgb(0xEEEDE5));
  f.Row(f.h - 3, 0, f.w, Rgb(0xE4E1D6));
  f.Row(f.h - 2, 0, f.w, Rgb(0xD7D2C6));
  f.Outline(Rgb(0xCECEC3));
  f.Corners(Rgb(0xC7C7BC));
}

void DrawPressedSilver(const Face& f) {
  f.Fill(Rgb(0xE5E4DD));
  f.Content();
  f.Row(1, 1, f.w - 2, Rgb(0xD7D5CC));
  f.Row(2, 1, f.w - 2, Rgb(0xDEDCD5));
  f.Row(f.h - 3, 1, f.w - 2, Rgb(0xEBEAE3));
  f.Row(f.h - 2, 1, f.w - 2, Rgb(0xF0EFEA));
  f.Outline(Rgb(0x9D9D92));
  f.Corners(Rgb(0x828178));
}

}  // namespace

void Face::RingFocusByKey() const {
  if (!focus_by_key || !parent_active || !has_focus) return;
  constexpr int kInset = 2;
  const COLORREF under = canvas.Pixel(w / 2, kInset);
  const COLORREF ring = draw::Red(draw::GreyColor(under)) < 0x90 ? kWhite : ui::kAccent;
  for (const int inset : {kInset, kInset + 1}) {
    // The outer line leaves its corner pixels out, so that the ring is round like the outline.
    const int cut = inset == kInset ? 1 : 0;
    Row(inset, inset + cut, w - inset - cut, ring);
    Row(h - inset - 1, inset + cut, w - inset - cut, ring);
    Column(inset, inset + 1, h - inset - 1, ring);
    Column(w - inset - 1, inset + 1, h - inset - 1, ring);
  }
  focus_marked = true;
}

void DrawClassic(const Face& f, Classic kind) {
  if (f.checked) return DrawCheckedClassic(f, kind);
  const bool flat = kind == Classic::kFlat || kind == Classic::kFlatOnHover;
  f.Fill(f.back_color);
  f.Content();
  if (f.pressed()) {
    DrawPressedClassicEdge(f, kind);
  } else if (f.hot() || kind == Classic::kStandard || kind == Classic::kFlat) {
    f.canvas.Edge(f.Inset(0), flat ? BDR_RAISEDINNER : EDGE_RAISED);
  }
  f.MarkFocus(f.Inset(flat ? 3 : 4));
  if (kind == Classic::kStandard && f.takes_enter() && !f.pressed()) {
    f.canvas.Edge({0, 0, f.w - 1, f.h - 1}, EDGE_RAISED);
    f.Frame(0, 0, f.w - 1, f.h - 1, GetSysColor(COLOR_APPWORKSPACE));
    f.Outline(kBlack);
  }
}

void DrawAmber(const Face& f) {
  const auto bands = [&f](COLORREF top, COLORREF above, COLORREF below, COLORREF bottom) {
    const int split = Nearest(f.h / 2.7);
    f.Band(0, split, top, above);
    f.Band(split, Nearest(f.h - f.h / 2.7), below, bottom);
  };
  if (f.checked && !f.mouse_over) {
    bands(Rgb(0xFFD9A9), Rgb(0xFFC06F), Rgb(0xFFAB3F), Rgb(0xFFE175));
  } else if (f.checked || f.pressed()) {
    bands(Rgb(0xFFC158), Rgb(0xFFAF51), Rgb(0xFF8F46), Rgb(0xFFD35F));
  } else if (f.hot()) {
    bands(Rgb(0xFFFFE1), Rgb(0xFFEAAC), Rgb(0xFFD767), Rgb(0xFFE499));
  } else {
    f.Fill(f.back_color);
    bands(MixColors(f.Shade(0.09f), kWhite), MixColors(f.Shade(0.07f), f.back_color), f.back_color,
          f.Shade(0.03f));
  }
  if (!f.checked) f.Content();
  f.Outline(f.Shade(-0.34f));
  if (f.checked) f.Content();
}

void DrawGlassAtRest(const Face& f) {
  f.Down(1, 1, f.w - 1, f.h, f.Shade(0.05f), f.back_color);
  f.Down(1, f.half, f.w - 2, f.h - 2, f.Shade(-0.02f), f.Shade(-0.15f));
  f.Content();
  f.Outline(kGlassGray);
  f.InnerOutline(kWhite);
}

void DrawDisabledGlass(const Face& f, float fill_shade, float corner_shade) {
  f.Fill(f.Shade(fill_shade));
  f.Content();
  f.Outline(f.Shade(-0.25f));
  f.InnerOutline(f.Shade(0.25f));
  f.Corners(f.Shade(corner_shade));
}

void DrawBlueGlow(const Face& f) {
  if (!f.enabled) return DrawDisabledGlass(f, 0.03f, -0.03f);
  if (f.normal()) DrawGlassAtRest(f);
  if (f.hot()) DrawHotGlass(f);
  if (f.pressed()) DrawPressedGlass(f);
  if (f.parent_active && f.takes_enter() && f.normal()) {
    f.Outline(kGlassBlue);
    f.InnerOutline(Rgb(0x48D8FB));
  }
  if (f.has_focus) f.MarkFocus(f.Inset(2));
  f.Corners(Rgb(0x5F96BE));
}

void DrawDropShadow(const Face& f) {
  if (f.pressed()) {
    f.Fill(3, 3, f.w - 3, f.h - 3, f.back_color);
    f.Frame(3, 3, f.w - 3, f.h - 3, f.Shade(0.3f));
    f.MarkFocus({6, 6, f.w - 3, f.h - 3});
    return;
  }
  f.Frame(6, 6, f.w - 9, f.h - 9, Rgb(0x808080));
  f.Frame(5, 5, f.w - 7, f.h - 7, Rgb(0xA0A0A0));
  f.Frame(4, 4, f.w - 5, f.h - 5, Rgb(0xC0C0C0));
  f.Fill(0, 0, f.w - 5, f.h - 5, f.back_color);
  f.Frame(0, 0, f.w - 4, f.h - 4, f.Shade(0.3f));
  f.MarkFocus({3, 3, f.w - 6, f.h - 6});
}

void DrawFlatToolbar(const Face& f) {
  const auto plate = [&f](COLORREF fill, COLORREF outline) {
    f.Fill(fill);
    f.Outline(outline);
  };
  if (f.hot()) {
    plate(f.checked ? Rgb(0xC0C0C0) : Rgb(0xE0E0E0), Rgb(0x316AC5));
  } else if (f.checked) {
    plate(Rgb(0xE1E6E8), Rgb(0x58587C));
  } else if (f.pressed()) {
    plate(Rgb(0xC0C0C0), Rgb(0x4B4B6F));
  } else {
    f.Band(0, f.h, MixColors(f.Shade(0.26f), kWhite), f.back_color);
  }
}

void DrawGloss(const Face& f, const RECT& focus_rect) {
  const bool pressed = f.pressed() && f.enabled;
  const COLORREF middle = pressed ? f.Shade(-0.1f) : f.back_color;
  f.Band(0, f.half, kWhite, middle);
  f.Band(f.half, f.h, middle, pressed ? f.Shade(-0.05f) : f.back_color);
  f.Content();
  f.Frame(1, 1, f.w - 2, f.h, kWhite);
  f.Outline(f.Shade(pressed ? -0.23f : -0.2f));
  f.Row(f.h - 1, 2, f.w - 2, f.Shade(pressed ? -0.4f : -0.25f));
  f.Corners(f.Shade(0.05f));
  f.MarkFocus(focus_rect);
}

void DrawSilver(const Face& f) {
  if (f.pressed() || (f.checked && f.mouse_down)) return DrawPressedSilver(f);
  if (f.checked) return DrawCheckedSilver(f);
  if (f.hot()) return DrawHotSilver(f);
  f.Fill(f.back_color);
  f.Content();
}

void DrawBlueToolbar(const Face& f, COLORREF pressed_bottom) {
  constexpr COLORREF kOutline = Rgb(0x619ECA), kHotBottom = Rgb(0xD0ECF8);
  if (f.normal() || !f.enabled) {
    f.Fill(f.back_color);
    f.Content();
    if (!f.enabled) f.Corners(f.back_color);
    return;
  }
  if (f.hot()) {
    f.Down(1, 1, f.w - 2, f.h - 2, Rgb(0xF1F9FD), kHotBottom);
    f.Fill(1, Nearest(f.h / 1.7), f.w - 2, f.h - 2, kHotBottom);
  } else {
    f.Down(1, 1, f.w - 2, f.h - 2, Rgb(0xB0DEF1), pressed_bottom);
  }
  f.Content();
  f.Outline(kOutline);
  f.InnerOutline(kWhite);
  f.Corners(ShiftColor(kOutline, 0.3f));
}

void DrawNavyFrame(const Face& f, void (*draw_at_rest)(const Face&)) {
  if (f.checked && !f.mouse_over) {
    f.Band(0, f.h, Rgb(0xFFD58C), Rgb(0xFFAD55));
  } else if (f.checked || f.pressed()) {
    f.Band(0, f.h, Rgb(0xFE914E), Rgb(0xFFD38E));
  } else if (f.hot()) {
    f.Band(0, f.h, Rgb(0xFFF4CC), Rgb(0xFFD091));
  } else {
    draw_at_rest(f);
  }
  f.Content();
  if (f.checked || !f.normal()) f.Outline(Rgb(0x000080));
}

void DrawPlastic(const Face& f, COLORREF base, const PlasticShades& shades, float corner_shade) {
  f.Fill(f.Shade(shades.fill));
  f.Band(0, 5, ShiftColor(MixColors(base, kWhite), shades.top), base);
  f.Band(6, f.h - 1, f.Shade(shades.body_top), MixColors(kWhite, f.Shade(shades.body_bottom)));
  f.Content();
  f.Outline(f.Shade(shades.outline));
  f.Corners(f.Shade(corner_shade));
}

void DrawOlderPlastic(const Face& f, float corner_shade) {
  if (f.pressed()) {
    DrawPlastic(f, f.back_color, {-0.03f, 0.1f, -0.08f, 0.07f, -0.36f}, corner_shade);
  } else if (f.hot()) {
    DrawPlastic(f, f.Shade(0.05f), {0.05f, 0.15f, 0, 0.15f, -0.28f}, corner_shade);
  } else {
    DrawPlastic(f, f.back_color, {0, 0.1f, -0.05f, 0.1f, -0.33f}, corner_shade);
  }
}

void ShadeRaisedEdges(const Face& f) {
  f.Row(f.h - 2, 1, f.w - 2, f.Shade(-0.09f));
  f.Row(f.h - 3, 1, f.w - 2, f.Shade(-0.05f));
  f.Row(f.h - 4, 1, f.w - 2, f.Shade(-0.01f));
  f.Column(f.w - 2, 2, f.h - 2, f.Shade(-0.08f));
  f.Column(1, 1, f.h - 2, MixColors(kWhite, f.back_color));
}

void ShadeSunkenEdges(const Face& f, float bottom_shade) {
  f.Row(1, 1, f.w - 2, f.Shade(-0.16f));
  f.Row(2, 1, f.w - 2, f.Shade(-0.1f));
  f.Row(f.h - 2, 1, f.w - 2, f.Shade(bottom_shade));
  f.Column(1, 1, f.h - 2, f.Shade(-0.16f));
  f.Column(2, 2, f.h - 2, f.Shade(-0.1f));
  f.Column(f.w - 2, 2, f.h - 2, f.Shade(0.04f));
}

void DrawRim(const Face& f, const Rim& rim) {
  f.Row(2, 1, f.w - 2, rim.top_inner);
  f.Row(1, 1, f.w - 2, rim.top_outer);
  f.Column(1, 1, f.h - 2, rim.side_outer);
  f.Column(f.w - 2, 2, f.h - 2, rim.side_outer);
  f.Column(2, 2, f.h - 3, rim.side_inner);
  f.Column(f.w - 3, 3, f.h - 3, rim.side_inner);
  f.Row(f.h - 3, 2, f.w - 2, rim.bottom_inner);
  f.Row(f.h - 2, 2, f.w - 2, rim.bottom_outer);
}

void DrawBlueFrame(const Face& f) {
  if (!f.enabled) {
    f.Fill(f.Shade(0.03f));
    f.Outline(f.Shade(-0.1f));
    f.Corners(f.Shade(0.2f));
    return;
  }
  if (f.pressed()) {
    f.Fill(f.Shade(-0.05f));
    ShadeSunkenEdges(f, 0.07f);
  } else {
    f.Band(0, f.h, f.Shade(0.07f), f.back_color);
    f.Band(0, 5, f.Shade(0.2f), f.Shade(0.08f));
  }
  if (f.normal()) ShadeRaisedEdges(f);
  if (f.hot()) DrawRim(f, kHoverRim);
  if (f.normal() && f.parent_active && f.takes_enter()) DrawRim(f, kFocusRim);
  f.MarkFocus(f.Inset(2));
  f.Outline(kFrameBlue);
  f.Corners(ShiftColor(kFrameBlue, 0.3f));
}

}  // namespace controls::faces
