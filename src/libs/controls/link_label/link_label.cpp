/*
 * Draws and sizes a windowless text and keeps an optional KeyboardStop in step with it. Changes of
 * text, font or layout go through RefitToLabel(), which measures, resizes, moves the stop and
 * repaints. Hover styles are worked out at paint time from hovered(), so entering and leaving need
 * only a repaint.
 */
#include "controls/link_label/link_label.h"

#include <algorithm>

#include "ui/container.h"
#include "ui/paint.h"

namespace controls {

LinkLabel::LinkLabel(ui::Container& parent, const Args& args)
    : Item(parent, ui::Basics::Of(args), args.name),
      DragDrop(static_cast<Item&>(*this)),
      args_(args) {
  if (args.focus_ring) {
    stop_.emplace(parent, KeyboardStop::Args{
                              .text = text(), .color = *args.focus_ring, .visible = args.visible});
    // The stop's Args carry no enabled state, so it is set afterwards. RefitToLabel() below gives
    // the stop its place.
    stop_->SetEnabled(args.enabled);
    stop_->Click = [this] { Click(); };
  }
  RefitToLabel();
}

// Hover styles are added to the font's own: an underlined font stays underlined with
// over_underline off.
ui::Font LinkLabel::shown_font() const {
  ui::Font shown = font();
  if (hovered()) {
    shown.underline |= args_.over_underline;
    shown.bold |= args_.over_bold;
    shown.italic |= args_.over_italicize;
  }
  return shown;
}

COLORREF LinkLabel::shown_color() const {
  if (!enabled()) return ui::SystemColor(COLOR_GRAYTEXT);
  return hovered() ? args_.over_color.value_or(args_.color) : args_.color;
}

// Overwrites the hover colour too, so a different one has to be set after this call.
void LinkLabel::SetForeColor(COLORREF color) {
  args_.color = color;
  SetOverColor(color);
}

void LinkLabel::SetOverColor(COLORREF color) {
  args_.over_color = color;
  Invalidate();
}

void LinkLabel::SetEnabled(bool enabled) {
  Item::SetEnabled(enabled);
  EnableChange(enabled);
}

bool LinkLabel::PopupMenu(const ui::Menu& menu, std::optional<POINT> at, UINT flags) {
  if (at) {
    *at = {at->x + pixel_bounds().left, at->y + pixel_bounds().top};
    ClientToScreen(parent()->hwnd(), &*at);
  }
  return ui::ShowMenu(*parent(), menu, at, flags);
}

UINT LinkLabel::TextFormat() const {
  UINT format = args_.use_mnemonic ? 0 : DT_NOPREFIX;
  // Text stays on one line only with auto_size on and word_wrap off.
  if (args_.word_wrap || !args_.auto_size) format |= DT_WORDBREAK;
  if (args_.align == ui::Align::kRight) format |= DT_RIGHT;
  if (args_.align == ui::Align::kCenter) format |= DT_CENTER;
  return format;
}

void LinkLabel::RefitToLabel() {
  if (args_.auto_size) {
    // Measured with font() and not shown_font(), so a bold hover style does not change the label's
    // size.
    const SIZE size = ui::MeasureText(text(), font(), TextFormat(), ui::ToPixels(bounds().width));
    SetSize(args_.word_wrap ? bounds().width : ui::ToTwips(size.cx), ui::ToTwips(size.cy));
  }
  // Needed even where the size stays the same, since the text or its alignment may have changed.
  PlaceStop();
  Invalidate();
}

ui::Box LinkLabel::TextBox() const {
  const ui::Box& box = bounds();
  const SIZE size = ui::MeasureText(text(), font(), TextFormat(), ui::ToPixels(box.width));
  // Text larger than the label is cut to its bounds, so `spare` is not negative. A width of 3000
  // with 1200 of text leaves 1800: right alignment moves the box by 1800, centring by 900.
  const int width = std::min(ui::ToTwips(size.cx), box.width);
  const int height = std::min(ui::ToTwips(size.cy), box.height);
  const int spare = box.width - width;
  const int left = args_.align == ui::Align::kRight    ? box.left + spare
                   : args_.align == ui::Align::kCenter ? box.left + spare / 2
                                                       : box.left;
  return {left, box.top, width, height};
}

void LinkLabel::PlaceStop() {
  if (!stop_) return;
  stop_->SetBounds(KeyboardStop::Around(TextBox()));
  stop_->SetText(text());
}

void LinkLabel::OnBoundsChanged(const ui::Box& old) {
  Item::OnBoundsChanged(old);
  PlaceStop();
}

void LinkLabel::OnVisibleChanged() {
  Item::OnVisibleChanged();
  if (stop_) stop_->SetVisible(visible());
}

void LinkLabel::OnEnabledChanged() {
  Item::OnEnabledChanged();
  if (stop_) stop_->SetEnabled(enabled());
}

void LinkLabel::OnPaint(HDC dc, const RECT& area) {
  ui::FillArea(dc, area, args_.back);
  ui::PaintText(dc, area, text(), shown_font(), shown_color(), TextFormat());
}

void LinkLabel::RepaintText() {
  if (!text().empty()) Invalidate();
}

void LinkLabel::OnMouseEnter() {
  RepaintText();
  MouseEnter();
}

void LinkLabel::OnMouseLeave() {
  // Repainting comes before the events, as a handler of MouseLeave may destroy the label; MouseOut
  // is then not raised.
  RepaintText();
  const auto alive = lifetime();
  MouseLeave();
  if (!alive.expired()) MouseOut();
}

}  // namespace controls
