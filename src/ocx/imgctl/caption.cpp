/*
 * Reads, changes and draws with the OLE font of a label. Changes go into the font object itself,
 * so whoever else holds it sees them too; a shared font has to be replaced by a clone before its
 * facts are set.
 */
#include "ocx/imgctl/caption.h"

#include <cmath>

#include "win/handle.h"

namespace imgctl {
namespace {

// CY counts in ten-thousandths: 8.25 points are stored as 82500.
constexpr double kCurrencyUnits = 10000;
constexpr float kLargestFont = 2160;

}  // namespace

FontFacts FactsOf(IFontDisp* object) {
  const auto font = win::ComPtr(object).As<IFont>();
  // These empty facts carry no name and 0 points, both of which `SetFontFacts` passes over.
  if (!font) return {};
  win::Bstr name;
  CY size{};
  BOOL bold = FALSE, italic = FALSE, strikethrough = FALSE;
  font->get_Name(name.put());
  font->get_Size(&size);
  font->get_Bold(&bold);
  font->get_Italic(&italic);
  font->get_Strikethrough(&strikethrough);
  return {name.Text(), static_cast<float>(size.int64 / kCurrencyUnits), bold != FALSE,
          italic != FALSE, strikethrough != FALSE};
}

void Caption::UseCopyOf(IFontDisp* original) {
  const auto source = win::ComPtr(original).As<IFont>();
  win::ComPtr<IFont> copy;
  // If the clone fails, the caption keeps the font it had.
  if (source && SUCCEEDED(source->Clone(copy.put()))) font = copy.As<IFontDisp>();
}

void Caption::SetFontFacts(const FontFacts& facts) {
  const auto target = font.As<IFont>();
  if (!target) return;
  const FontFacts old = FactsOf(font.get());
  if (!facts.name.empty()) target->put_Name(win::Bstr(facts.name).get());
  if (facts.points > 0 && facts.points <= kLargestFont) {
    target->put_Size({.int64 = std::llround(facts.points * kCurrencyUnits)});
  }
  if (facts.bold != old.bold) target->put_Bold(facts.bold);  // Spares the weights in between.
  target->put_Italic(facts.italic);
  target->put_Strikethrough(facts.strikethrough);
}

void Caption::Paint(HDC dc, const RECT& control) const {
  if (text.empty()) return;
  // Selected before measuring, because DrawTextW measures with the font in the device context.
  const win::Selected selected(dc, win::HandleOf(font.get()));
  const int length = static_cast<int>(text.size());
  RECT label{};
  DrawTextW(dc, text.c_str(), length, &label, DT_CALCRECT);
  // Measuring began at 0,0, so right and bottom are the text's width and height. A text 40 wide in
  // a control 100 wide starts 30 from its left edge.
  OffsetRect(&label, control.left + (control.right - control.left - label.right) / 2,
             control.top + (control.bottom - control.top - label.bottom) / 2);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, controls::draw::TranslateColor(color, controls::draw::kBlack));
  DrawTextW(dc, text.c_str(), length, &label, 0);
}

}  // namespace imgctl
