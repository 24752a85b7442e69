#include "controls/skin_button/skin_look.h"

namespace controls::skin {
namespace {

COLORREF Translate(COLORREF color) { return draw::TranslateColor(color, draw::kBlack); }

void DeriveBevel(Colors& c) {
  c.shadow = c.Offset(c.face, -64);
  c.light = c.Offset(c.face, 31);
  c.highlight = c.Offset(c.face, 47);
  c.dark = c.Offset(c.face, -192);
}

}  // namespace

COLORREF Colors::Offset(COLORREF color, int amount) const {
  if (soft_bevel) amount /= 2;
  return draw::MapChannels(color, [amount](int channel) { return channel + amount; });
}

COLORREF Colors::Proportional(COLORREF color, int amount) const {
  if (soft_bevel) amount /= 2;
  const int blue = draw::Blue(color);
  return draw::ClampedRgb(draw::Red(color) + amount, draw::Green(color) + amount,
                          blue + blue * amount / 192);
}

Colors ComputeColors(const Look& look, bool hovering, ContainerColors container) {
  Colors c{.soft_bevel = look.soft_bevel};
  c.selection = GetSysColor(COLOR_HIGHLIGHT);
  c.selection_light = draw::LightenColor(c.selection, 176);
  switch (look.scheme) {
    case ColorScheme::kCustom:
      c.face = Translate(hovering ? look.back_over.value_or(look.back_color) : look.back_color);
      c.text = Translate(look.fore_color);
      c.text_over = Translate(look.fore_over.value_or(look.fore_color));
      DeriveBevel(c);
      c.selection = c.Offset(c.face, -128);
      c.selection_light = c.face;
      break;
    case ColorScheme::kGrey:
      c.face = RGB(192, 192, 192);
      c.shadow = RGB(128, 128, 128);
      c.light = RGB(223, 223, 223);
      c.highlight = draw::kWhite;
      c.text = c.text_over = c.dark = draw::kBlack;
      c.selection = RGB(0, 0, 128);
      c.selection_light = RGB(173, 173, 209);
      break;
    case ColorScheme::kContainer:
      c.face = Translate(container.back);
      c.text = c.text_over = Translate(container.text);
      DeriveBevel(c);
      break;
    default:
      c.face = GetSysColor(COLOR_BTNFACE);
      c.text = c.text_over = GetSysColor(COLOR_BTNTEXT);
      c.shadow = GetSysColor(COLOR_BTNSHADOW);
      c.light = GetSysColor(COLOR_3DLIGHT);
      c.highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
      c.dark = GetSysColor(COLOR_3DDKSHADOW);
  }
  c.mask = Translate(look.mask_color);
  c.raised = look.type == ButtonType::kGlossy ? c.Proportional(c.face, 48) : c.Offset(c.face, 48);
  return c;
}

}  // namespace controls::skin
